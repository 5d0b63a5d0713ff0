// lumera-cli resource N: the stored bytes of resource 1000 + N, as the program image carries them.
#include "archive/archive.h"
#include "cli/command.h"
#include "cli/resource_number.h"
#include "platform/resource_table.h"

#include <cstdio>

namespace {

int RunResource(int argc, char** argv) {
    int number = 0;
    if (argc != 2 || !ParseResourceNumber(argv[1], &number)) {
        std::fprintf(stderr, "usage: lumera-cli resource N   (1 to 60, or 31767 for the index)\n");
        return 1;
    }
    const WORD id = ArticleResourceId(number);
    HRSRC resource = number > 0 ? FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_RCDATA) : nullptr;
    const BYTE* data = resource ? LoadResource(nullptr, resource) : nullptr;
    if (!data) {
        const ArchiveError notFound = ArchiveNotFound;
        ReportLoadFailure(number, number > 0 ? &notFound : nullptr);
        return 1;
    }
    const DWORD size = SizeofResource(nullptr, resource);
    if (std::fwrite(data, 1, size, stdout) != size || std::fflush(stdout) != 0) {
        std::perror("lumera-cli resource");
        return 1;
    }
    return 0;
}

const CliCommandRegistration registration({"resource", "N", RunResource});

} // namespace
