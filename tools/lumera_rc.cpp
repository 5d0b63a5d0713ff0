// lumera-rc: writes the program's Windows resource script, and the files it names, from the same
// sources the Linux build reads, so that nothing is written twice: the menus, accelerator tables
// and dialog templates of UI_FOLDER (their text becomes resource statements), its XPM bitmaps
// (written out as BMP), the icon's PNG sizes (joined into one .ico), the packed articles and index
// that "lumera-pack --files" left in PACKED_FOLDER, the manifest, and the version.
//
//     lumera-rc OUTPUT_FOLDER UI_FOLDER PACKED_FOLDER MANIFEST VERSION NUMERIC_VERSION COMPANY
//               COPYRIGHT ICON.png...
//
// VERSION is the program's own ("1.84a"), NUMERIC_VERSION its four numbers ("1.84.0.0").
// OUTPUT_FOLDER receives lumera.rc, lumera.ico and bitmap_<id>.bmp. A source with a fault is
// reported as file:line and fails the tool.
#include "tools/icon_file.h"
#include "tools/resource_words.h"
#include "tools/tool_files.h"
#include "tools/ui_script.h"
#include "tools/version_script.h"
#include "tools/xpm_bitmap.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Arguments {
    std::string output, ui, packed, manifest, version, numeric, company, copyright;
    std::vector<std::string> icons;
};

bool Report(const std::string& path, const SourceError& error) {
    std::fprintf(stderr, "%s\n", FormatSourceError(path, error).c_str());
    return false;
}

bool WriteOutput(const std::string& path, const std::string& contents) {
    return WriteAtomically(path, contents) || Report(path, {0, "cannot be written"});
}

std::vector<std::filesystem::path> FilesIn(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// "dialog_105.txt" gives "dialog" and 105; false for a name of another shape.
bool SplitResourceName(const std::string& stem, std::string* kind, WORD* id) {
    const std::size_t underscore = stem.rfind('_');
    long number = 0;
    if (underscore == std::string::npos ||
        !ParseResourceNumber(std::string_view(stem).substr(underscore + 1), 1, 0xFFFF, &number)) {
        return false;
    }
    *kind = stem.substr(0, underscore);
    *id = static_cast<WORD>(number);
    return true;
}

bool BitmapScript(const Arguments& arguments, WORD id, const std::string& xpm, std::string* script,
                  SourceError* error) {
    std::vector<BYTE> bmp;
    if (!XpmToBmp(xpm, &bmp, error)) {
        return false;
    }
    const std::string path = arguments.output + "/bitmap_" + std::to_string(id) + ".bmp";
    if (!WriteOutput(path, std::string(bmp.begin(), bmp.end()))) {
        return Fail(0, "its bitmap cannot be written", error);
    }
    *script = std::to_string(id) + " BITMAP " + ScriptString(path) + "\n";
    return true;
}

// The statement of one file of the UI folder; files of other kinds are no resources.
bool UiScript(const Arguments& arguments, const std::filesystem::path& file, std::string* script) {
    std::string kind;
    WORD id = 0;
    std::string source;
    if (!SplitResourceName(file.stem().string(), &kind, &id)) {
        return Report(file.string(), {0, "a resource file is named <kind>_<number>"});
    }
    if (!ReadWholeFile(file.string(), &source)) {
        return Report(file.string(), {0, "cannot be read"});
    }
    SourceError error;
    bool ok = false;
    if (kind == "menu") {
        ok = MenuScript(id, source, script, &error);
    } else if (kind == "accelerators") {
        ok = AcceleratorScript(id, source, script, &error);
    } else if (kind == "dialog") {
        ok = DialogScript(id, source, script, &error);
    } else if (kind == "bitmap") {
        ok = BitmapScript(arguments, id, source, script, &error);
    } else {
        error = {0, "not a kind of resource: " + kind};
    }
    return ok || Report(file.string(), error);
}

bool IconScript(const Arguments& arguments, std::string* script) {
    std::vector<std::vector<BYTE>> pngs;
    for (const std::string& path : arguments.icons) {
        std::string png;
        if (!ReadWholeFile(path, &png)) {
            return Report(path, {0, "cannot be read"});
        }
        pngs.emplace_back(png.begin(), png.end());
    }
    std::vector<BYTE> icon;
    std::string problem;
    if (!IconFile(pngs, &icon, &problem)) {
        return Report(arguments.icons.empty() ? arguments.output : arguments.icons.front(),
                      {0, problem});
    }
    const std::string path = arguments.output + "/lumera.ico";
    *script = "101 ICON " + ScriptString(path) + "\n";
    return WriteOutput(path, std::string(icon.begin(), icon.end()));
}

// The packed resources, in the order of their ids.
std::string PackedScript(const Arguments& arguments, bool* ok) {
    std::vector<std::pair<long, std::string>> resources;
    for (const std::filesystem::path& file : FilesIn(arguments.packed)) {
        long id = 0;
        if (file.extension() != ".bin" ||
            !ParseResourceNumber(file.stem().string(), 1, 0xFFFF, &id)) {
            *ok = Report(file.string(), {0, "a packed resource is named <id>.bin"});
            continue;
        }
        resources.emplace_back(id, file.string());
    }
    std::sort(resources.begin(), resources.end());
    std::string script;
    for (const auto& [id, path] : resources) {
        script += std::to_string(id) + " RCDATA " + ScriptString(path) + "\n";
    }
    return script;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 10) {
        std::fprintf(stderr, "usage: lumera-rc OUTPUT_FOLDER UI_FOLDER PACKED_FOLDER MANIFEST "
                             "VERSION NUMERIC_VERSION COMPANY COPYRIGHT ICON.png...\n");
        return 2;
    }
    const std::vector<std::string> icons(argv + 9, argv + argc);
    const Arguments arguments{argv[1], argv[2], argv[3], argv[4], argv[5],
                              argv[6], argv[7], argv[8], icons};
    std::error_code failure;
    std::filesystem::create_directories(arguments.output, failure);

    std::string script =
        "// Generated by lumera-rc from resources/. Do not edit.\n\n" +
        VersionScript(arguments.version, arguments.numeric, arguments.company, arguments.copyright);
    // The application manifest: resource 1 of type 24 (RT_MANIFEST).
    script += "\n1 24 " + ScriptString(arguments.manifest) + "\n";
    std::string part;
    bool ok = IconScript(arguments, &part);
    script += part;
    for (const std::filesystem::path& file : FilesIn(arguments.ui)) {
        const bool understood = UiScript(arguments, file, &part);
        ok = understood && ok;
        if (understood) {
            script += "\n" + part;
        }
    }
    script += "\n" + PackedScript(arguments, &ok);
    if (!ok) {
        return 1;
    }
    return WriteOutput(arguments.output + "/lumera.rc", script) ? 0 : 1;
}
