// Writes every resource packed into the program into a folder, one file each, as the fuzzer's
// starting corpus.
#include "platform/system/resource_table.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_archive_seeds FOLDER\n");
        return 2;
    }
    for (std::size_t i = 0; i < ProgramResources.count; ++i) {
        const ResourceEntry& entry = ProgramResources.entries[i];
        const std::string path = std::string(argv[1]) + "/resource" + std::to_string(entry.id);
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file || std::fwrite(entry.data, 1, entry.size, file) != entry.size ||
            std::fclose(file) != 0) {
            std::perror(path.c_str());
            return 1;
        }
    }
    return 0;
}
