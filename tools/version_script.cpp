#include "tools/version_script.h"
#include "tools/ui_script.h"

namespace {

// "1.84a" gives "1,84,0,0": up to four numbers, ending at the first character that is neither a
// digit nor a dot.
std::string NumericVersion(std::string_view version) {
    std::string numbers;
    int count = 0;
    std::size_t i = 0;
    while (count < 4 && i < version.size() && version[i] >= '0' && version[i] <= '9') {
        const std::size_t start = i;
        while (i < version.size() && version[i] >= '0' && version[i] <= '9') {
            ++i;
        }
        numbers += (count > 0 ? "," : "") + std::string(version.substr(start, i - start));
        ++count;
        if (i < version.size() && version[i] == '.') {
            ++i;
        }
    }
    for (; count < 4; ++count) {
        numbers += count > 0 ? ",0" : "0";
    }
    return numbers;
}

std::string Value(std::string_view name, std::string_view text) {
    return "            VALUE " + ScriptString(name) + ", " + ScriptString(text) + "\n";
}

} // namespace

std::string VersionScript(std::string_view version, std::string_view company,
                          std::string_view copyright) {
    const std::string numbers = NumericVersion(version);
    // US English in Unicode (0409, 04B0); a GUI application (FILEOS_NT_WINDOWS32, VFT_APP).
    std::string script = "1 VERSIONINFO\nFILEVERSION " + numbers + "\nPRODUCTVERSION " + numbers;
    script += "\nFILEOS 0x40004\nFILETYPE 0x1\n"
              "BEGIN\n"
              "    BLOCK \"StringFileInfo\"\n"
              "    BEGIN\n"
              "        BLOCK \"040904B0\"\n"
              "        BEGIN\n";
    script += Value("CompanyName", company) + Value("FileDescription", "Lumera") +
              Value("FileVersion", version) + Value("InternalName", "lumera") +
              Value("LegalCopyright", copyright) + Value("OriginalFilename", "lumera.exe") +
              Value("ProductName", "Lumera") + Value("ProductVersion", version);
    return script + "        END\n"
                    "    END\n"
                    "    BLOCK \"VarFileInfo\"\n"
                    "    BEGIN\n"
                    "        VALUE \"Translation\", 0x409, 1200\n"
                    "    END\n"
                    "END\n";
}
