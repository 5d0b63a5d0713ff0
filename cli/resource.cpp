// lumera-cli resource N: the stored bytes of resource 1000 + N, as the program image carries them.
#include "archive/archive.h"
#include "cli/command.h"
#include "cli/resource_number.h"
#include "platform/system/resource_table.h"

#include <cstdio>

namespace {

int RunResource(int argc, char** argv) {
    int number = 0;
    if (argc != 2 || !ParseResourceNumber(argv[1], &number)) {
        std::fprintf(stderr, "usage: lumera-cli resource N   (1 to 60, or 31767 for the index)\n");
        return 1;
    }
    if (!IsResourceNumber(number)) {
        ReportLoadFailure(number, nullptr);
        return 1;
    }
    const WORD id = ArticleResourceId(number);
    HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_RCDATA);
    const BYTE* data = resource ? LoadResource(nullptr, resource) : nullptr;
    if (!data) {
        const ArchiveError notFound = ArchiveNotFound;
        ReportLoadFailure(number, &notFound);
        return 1;
    }
    const DWORD size = SizeofResource(nullptr, resource);
    std::fwrite(data, 1, size, stdout);
    return 0; // the output is checked once the command is done
}

const CliCommandRegistration registration({"resource", "N", RunResource});

} // namespace
