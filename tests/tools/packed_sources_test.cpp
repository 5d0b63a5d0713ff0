// Every source under resources/ against what the program loads: the same bytes under the right
// resource id, with the right codes in the header.
#include "archive/archive.h"
#include "platform/system/allocation.h"
#include "platform/system/resource_table.h"
#include "tools/article_source.h"
#include "tools/index_source.h"
#include "tools/resource_codes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

const std::filesystem::path Resources = std::filesystem::path(LUMERA_SOURCE_DIR) / "resources";

// Binary mode hands the compiler the bytes as they are on disk, line ends included.
std::string ReadSource(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The resource's expanded bytes, without the terminator LoadArticle adds, and its two codes.
struct Loaded {
    Bytes expanded;
    ResourceCodes codes;
};

// Reads the codes and the expanded length from the stored image's header, and the text from
// LoadArticle, which finds the same resource by its article number.
Loaded Load(int number) {
    const BYTE* image = LoadResource(
        nullptr,
        FindResourceW(nullptr, MAKEINTRESOURCEW(static_cast<WORD>(1000 + number)), RT_RCDATA));
    // Header words are big-endian: the bytes 0x03 0xB0 give 3 * 256 + 176 = 944.
    const auto word = [&](int at) { return static_cast<WORD>(image[at] << 8 | image[at + 1]); };
    BYTE* text = LoadArticle(number);
    // The length at offset 8 ends the copy before the added terminator. The bytes are copied here
    // because the buffer is freed next.
    Loaded loaded{Bytes(text, text + word(8)), {word(2), word(4)}};
    FreeMemory(text);
    return loaded;
}

TEST(PackedSources, EveryArticleLoadsAsItsSourceCompiles) {
    int articles = 0;
    for (const auto& file : std::filesystem::directory_iterator(Resources / "articles")) {
        if (file.path().extension() != ".txt") {
            continue;
        }
        // The file name is the article number, so 07.txt gives 7 and is looked up as resource
        // 1007. A stem that does not start with a number makes stoi throw.
        const int number = std::stoi(file.path().stem().string());
        SCOPED_TRACE(file.path().string());
        Bytes compiled;
        SourceError error;
        ASSERT_TRUE(CompileArticle(ReadSource(file.path()), &compiled, &error)) << error.message;
        const Loaded loaded = Load(number);
        EXPECT_EQ(loaded.expanded, compiled);
        EXPECT_EQ(loaded.codes.a, ArticleCode(number));
        EXPECT_EQ(loaded.codes.b, ArticleCode(number));
        ++articles;
    }
    // The loop only sees articles that have a source. Comparing the counts also catches a resource
    // left in the table without one; the one subtracted is the index.
    EXPECT_EQ(articles, static_cast<int>(ProgramResources.count) - 1) << "the index and these";
}

TEST(PackedSources, TheIndexLoadsAsItsSourceCompiles) {
    Bytes compiled;
    SourceError error;
    ASSERT_TRUE(CompileIndex(ReadSource(Resources / "index.txt"), &compiled, &error));
    const Loaded loaded = Load(IndexArticleNumber);
    EXPECT_EQ(loaded.expanded, compiled);
    // Pins the index's length, so an edit to index.txt that changes its compiled size must change
    // this number too.
    EXPECT_EQ(compiled.size(), 944u);
    EXPECT_EQ(loaded.codes.a, IndexCodes.a);
    EXPECT_EQ(loaded.codes.b, IndexCodes.b);
}

} // namespace
