// lumera-cli search: every match of a text in all the articles, in the order Search Again visits
// them from a freshly shown article 1, one line each: article, offset, and the paragraph's text
// around the match.
#include "view/search.h"
#include "archive/archive.h"
#include "archive/markup.h"
#include "cli/command.h"
#include "cli/latin1_text.h"
#include "cli/text_codec.h"
#include "platform/system/allocation.h"
#include "state/app_settings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Usage = "TEXT [--match-case]";
constexpr int ArticleCount = 60;
constexpr int ContextCharacters = 30; // shown on each side of the match

// WrongLength also stands for arguments that make no sense, since both are answered with the usage
// line. Refused has a message of its own.
enum class Stored { Yes, WrongLength, Refused };

// The text as the Search dialog stores what is typed.
Stored StoreTypedText(const char* utf8) {
    const std::u16string text = Utf16FromArgument(utf8);
    // The length is counted after conversion, in UTF-16 units: "é" is two bytes on a UTF-8 command
    // line but counts as one.
    if (text.empty() || text.size() > SearchTextLimit) {
        return Stored::WrongLength;
    }
    return StoreSearchText(text.c_str()) ? Stored::Yes : Stored::Refused;
}

// The match's length is not passed in but read from the stored search text, so this works only
// while that text is the one searched for.
void PrintMatch(int number, const ArticleText* article, WORD offset) {
    const std::size_t length = std::strlen(AppSettings.SearchString);
    for (const ParagraphRecord& record : ArticleRecords(article)) {
        const std::size_t start = TextOffset(record);
        // A paragraph covers the offsets from its start up to, but not including, start plus
        // length. An offset that lies in no paragraph's text prints nothing.
        if (offset < start || offset >= start + record.length) {
            continue;
        }
        const std::size_t at = offset - start;
        // Both ends are kept inside the paragraph, and the comparison comes first because an
        // unsigned subtraction would wrap. For 5 characters found in a paragraph of 100, a match
        // at 10 shows 0 to 45 and a match at 80 shows 50 to 100.
        const std::size_t from = at > ContextCharacters ? at - ContextCharacters : 0;
        const std::size_t to =
            std::min<std::size_t>(record.length, at + length + ContextCharacters);
        const std::string context = Latin1ToUtf8(record.text + from, to - from);
        std::printf("%d\t%u\t%s\n", number, static_cast<unsigned>(offset), context.c_str());
        return;
    }
}

int RunSearch(int argc, char** argv) {
    const bool matchCase = argc == 3 && std::strcmp(argv[2], "--match-case") == 0;
    // A third argument other than --match-case leaves matchCase false and so leads to the usage
    // line, with nothing stored.
    const Stored stored = argc == 2 || matchCase ? StoreTypedText(argv[1]) : Stored::WrongLength;
    if (stored == Stored::Refused) {
        const std::u16string reason(SearchTextRefused);
        std::fprintf(stderr, "lumera-cli search: %s\n",
                     Utf8FromUtf16(reason.c_str(), reason.size()).c_str());
        return 1;
    }
    if (stored != Stored::Yes) {
        std::fprintf(stderr, "usage: lumera-cli search %s (1 to %d characters)\n", Usage,
                     SearchTextLimit);
        return 1;
    }
    // Replaces all the flags, not just the one for case, and must come before the first search.
    AppSettings.Flags = matchCase ? DWORD{MatchCase} : DWORD{0};
    for (int number = 1; number <= ArticleCount; ++number) {
        ArticleText* article = LoadArticle(number);
        if (!article) {
            continue;
        }
        // Offsets start at 1 because 0 means no further match. Going on from one past the match's
        // start, not from its end, lets overlapping matches be found, as for "aa" in "aaa".
        for (WORD hit = FindInArticle(article, 1); hit != 0;
             hit = FindInArticle(article, hit + 1)) {
            PrintMatch(number, article, hit);
        }
        FreeMemory(article);
    }
    return 0;
}

const CliCommandRegistration registration({"search", Usage, RunSearch});

} // namespace
