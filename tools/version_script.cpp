/*
 * Builds the version resource as script text, with the string values escaped through ScriptString
 * and the numeric version written bare.
 */
#include "tools/version_script.h"
#include "tools/ui_script.h"

#include <algorithm>

namespace {

std::string Value(std::string_view name, std::string_view text) {
    return "            VALUE " + ScriptString(name) + ", " + ScriptString(text) + "\n";
}

} // namespace

std::string VersionScript(std::string_view version, std::string_view numeric,
                          std::string_view company, std::string_view copyright) {
    std::string numbers(numeric);
    std::replace(numbers.begin(), numbers.end(), '.', ',');
    // US English in Unicode (0409, 04B0); a GUI application (FILEOS_NT_WINDOWS32, VFT_APP).
    std::string script = "1 VERSIONINFO\nFILEVERSION " + numbers + "\nPRODUCTVERSION " + numbers;
    script += "\nFILEOS 0x40004\nFILETYPE 0x1\n"
              "BEGIN\n"
              "    BLOCK \"StringFileInfo\"\n"
              "    BEGIN\n"
              "        BLOCK \"040904B0\"\n"
              "        BEGIN\n";
    // These strings carry `version` as readable text; the numeric form appears only in the fixed
    // part above.
    script += Value("CompanyName", company) + Value("FileDescription", "Lumera") +
              Value("FileVersion", version) + Value("InternalName", "lumera") +
              Value("LegalCopyright", copyright) + Value("OriginalFilename", "lumera.exe") +
              Value("ProductName", "Lumera") + Value("ProductVersion", version);
    // The translation must name the same language and code page as the string block, or Windows
    // may not find the strings: 1200 is 0x04B0 in decimal.
    return script + "        END\n"
                    "    END\n"
                    "    BLOCK \"VarFileInfo\"\n"
                    "    BEGIN\n"
                    "        VALUE \"Translation\", 0x409, 1200\n"
                    "    END\n"
                    "END\n";
}
