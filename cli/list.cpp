// lumera-cli list: every article that loads, with its book heading and portion name.
#include "archive/archive.h"
#include "archive/markup.h"
#include "cli/command.h"
#include "cli/latin1_text.h"
#include "platform/system/allocation.h"

#include <cstdio>
#include <string>

namespace {

constexpr int ArticleCount = 60;

// The first record of an article is its book heading, the second its portion name.
void PrintArticleLine(int number, const ArticleText* article) {
    std::string heading;
    std::string portion;
    int position = 0;
    for (const ParagraphRecord& record : ArticleRecords(article)) {
        std::string& field = position == 0 ? heading : portion;
        field = Latin1ToUtf8(record.text, record.length);
        if (++position == 2) {
            break;
        }
    }
    std::printf("%d\t%s\t%s\n", number, heading.c_str(), portion.c_str());
}

int RunList(int argc, char**) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: lumera-cli list\n");
        return 1;
    }
    for (int number = 1; number <= ArticleCount; ++number) {
        if (BYTE* article = LoadArticle(number)) {
            PrintArticleLine(number, article);
            FreeMemory(article);
        }
    }
    return 0;
}

const CliCommandRegistration registration({"list", "", RunList});

} // namespace
