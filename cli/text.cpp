// lumera-cli text: article N in exactly the plain-text form the clipboard receives, as UTF-8.
#include "cli/article_number.h"
#include "cli/command.h"
#include "cli/text_codec.h"
#include "output/plain_text.h"
#include "platform/system/allocation.h"
#include "platform/system/clipboard.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* Usage = "N";

int RunText(int argc, char** argv) {
    int number = 0;
    if (argc != 2 || !ParseArticleNumber(argv[1], &number)) {
        std::fprintf(stderr, "usage: lumera-cli text %s\n", Usage);
        return 1;
    }
    ArticleText* article = LoadArticleOrReport(number);
    if (!article) {
        return 1;
    }
    // The size is in bytes, while the end pointer below counts characters, hence the division by
    // the size of a WCHAR: 200 bytes are 100 characters of two bytes.
    std::size_t bytes = PlainTextBufferBytes(article);
    auto* buffer = static_cast<WCHAR*>(AllocMemory(bytes));
    // A failed allocation is given the same negative length as a failed conversion, so one test
    // below handles both.
    std::ptrdiff_t length =
        buffer ? WritePlainText(article, buffer, buffer + bytes / sizeof(WCHAR)) : -1;
    // Freed before the length is tested, so both outcomes are covered by one call.
    FreeMemory(article);
    if (length < 0) {
        FreeMemory(buffer);
        std::fprintf(stderr, "lumera-cli: article %d could not be converted\n", number);
        return 1;
    }
    // Works in the buffer itself and may change the length, so the conversion to UTF-8 has to use
    // the new one.
    length = ToSystemLineEnds(buffer, static_cast<int>(length));
    std::string utf8 = Utf8FromUtf16(buffer, static_cast<std::size_t>(length));
    FreeMemory(buffer);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return 0; // the output is checked once the command is done
}

const CliCommandRegistration registration({"text", Usage, RunText});

} // namespace
