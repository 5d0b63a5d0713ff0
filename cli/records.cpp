// lumera-cli records N: the expanded article N (or the index, 31767) as text, one record a line.
#include "archive/archive.h"
#include "archive/index_records.h"
#include "archive/markup.h"
#include "cli/command.h"
#include "cli/latin1_text.h"
#include "cli/resource_number.h"
#include "platform/system/allocation.h"

#include <cstdio>

namespace {

// The space belongs to the text, so a record without text ends right after its hexadecimal fields.
void PrintRecordText(const BYTE* text, std::size_t length) {
    if (length > 0) {
        std::printf(" %s", Latin1ToUtf8(text, length).c_str());
    }
    std::putchar('\n');
}

void PrintArticle(const ArticleText* article) {
    for (const ParagraphRecord& record : ArticleRecords(article)) {
        std::printf("%02X %02X", record.style, record.layout);
        PrintRecordText(record.text, record.length);
    }
}

// Index records are found by offset. Reading one fills `record`, from which the next offset is
// worked out, and the walk ends when no record can be read there.
void PrintIndex(const BYTE* index) {
    IndexRecord record;
    for (std::size_t offset = 0; ReadIndexRecord(index, offset, &record);
         offset = NextIndexRecordOffset(record)) {
        std::printf("%04X %02X %02X", record.id, record.style, record.level);
        PrintRecordText(record.text, record.length);
    }
}

int RunRecords(int argc, char** argv) {
    int number = 0;
    // Text that is no number gets the usage line. A number outside the archive, such as 61, passes
    // here and is reported below as a failed load.
    if (argc != 2 || !ParseResourceNumber(argv[1], &number)) {
        std::fprintf(stderr, "usage: lumera-cli records N   (1 to 60, or 31767 for the index)\n");
        return 1;
    }
    // Has to come before the load: 65537 cut to 16 bits would be 1 and print the wrong article.
    if (!IsResourceNumber(number)) {
        ReportLoadFailure(number, nullptr);
        return 1;
    }
    ArchiveError error{};
    BYTE* text = LoadArticle(number, &error);
    if (!text) {
        ReportLoadFailure(number, &error);
        return 1;
    }
    // One loader serves both kinds, but their records are built differently, so the number decides
    // how the bytes are walked.
    if (number == IndexArticleNumber) {
        PrintIndex(text);
    } else {
        PrintArticle(text);
    }
    FreeMemory(text);
    return 0;
}

const CliCommandRegistration registration({"records", "N", RunRecords});

} // namespace
