/*
 * Reads and writes whole files in binary mode, so bytes pass unchanged both ways and a bool
 * reports the outcome.
 */
#include "tools/tool_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

bool ReadWholeFile(const std::string& path, std::string* contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    *contents = text.str();
    return !in.bad();
}

bool WriteAtomically(const std::string& path, const std::string& contents) {
    const std::string temporary = path + ".tmp";
    {
        // This block closes the stream before the rename, since Windows can refuse to rename an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << contents;
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code failure;
    std::filesystem::rename(temporary, path, failure);
    return !failure;
}
