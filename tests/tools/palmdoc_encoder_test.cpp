// The encoders: every output expands back exactly through the archive's expander, and the
// optimal parse is never larger than the greedy one.
#include "tools/palmdoc_encoder.h"
#include "tools/resource_image.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

Bytes FromText(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Inputs that exercise every kind of token: prose with its space pairs, the control bytes of the
// markup, long runs, bytes that need literal runs, repeats at the edge of the 2,047-byte window.
std::vector<Bytes> Samples() {
    std::vector<Bytes> samples;
    samples.push_back(FromText("a"));
    samples.push_back(FromText(std::string(5000, 'z')));
    samples.push_back(FromText("The portion opens with the Mishkan. The portion closes with the "
                               "Mishkan, and Moshe blesses the people who built it."));
    Bytes markup = {0xCC, 0x00};
    for (int i = 0; i < 40; ++i) {
        const std::string paragraph = "Paragraph " + std::to_string(i) + " of the reading.";
        markup.insert(markup.end(), paragraph.begin(), paragraph.end());
        markup.insert(markup.end(), {0x00, 0xC7, 0xC5, 0x00, 0x81, 0x00, 0x00, 0x81, 0x00});
    }
    markup.insert(markup.end(), 4, 0);
    samples.push_back(markup);
    std::mt19937 random(7);
    Bytes noise(3000);
    for (BYTE& b : noise) {
        b = static_cast<BYTE>(random());
    }
    samples.push_back(noise);
    Bytes window = FromText(std::string("0123456789") + std::string(2037, '.') + "0123456789" +
                            std::string(2038, '-') + "0123456789");
    samples.push_back(window);
    Bytes lowBytes;
    for (int i = 0; i < 600; ++i) {
        lowBytes.push_back(static_cast<BYTE>(1 + random() % 8));
    }
    samples.push_back(lowBytes);
    return samples;
}

TEST(PalmDocEncoder, BothEncodingsRoundTrip) {
    for (const Bytes& sample : Samples()) {
        for (auto encode : {EncodeOptimal, EncodeGreedy}) {
            const Bytes tokens = encode(sample.data(), sample.size());
            const Bytes image = BuildResourceImage({1, 1}, tokens, sample.size());
            std::string problem;
            EXPECT_TRUE(VerifyResource(image, sample, &problem))
                << problem << " (sample of " << sample.size() << " bytes)";
        }
    }
}

TEST(PalmDocEncoder, OptimalIsNeverLargerThanGreedy) {
    for (const Bytes& sample : Samples()) {
        EXPECT_LE(EncodeOptimal(sample.data(), sample.size()).size(),
                  EncodeGreedy(sample.data(), sample.size()).size());
    }
}

TEST(PalmDocEncoder, OptimalBeatsGreedyWhereTheLongestMatchIsAWrongTurn) {
    // At the last "abcdefghijk" the longest match is "abc"; greedy takes it and needs another
    // reference, while a literal "a" and then ten bytes of "bcdefghijk" take three bytes.
    const Bytes data = FromText("abc#bcdefghijk#abcdefghijk");
    EXPECT_LT(EncodeOptimal(data.data(), data.size()).size(),
              EncodeGreedy(data.data(), data.size()).size());
}

TEST(PalmDocEncoder, KnownShortestEncodings) {
    const struct {
        std::string data;
        std::size_t size;
    } cases[] = {
        {std::string(11, 'a'), 3}, // "a", then ten more at distance 1
        {" A B C", 3},             // three space pairs
        {"\x80", 2},               // a run of one
        {"\x80\x81\x82", 4},       // one run of three
        {std::string(3, '\0'), 3}, // zeros stand for themselves
    };
    for (const auto& c : cases) {
        const Bytes data = FromText(c.data);
        EXPECT_EQ(EncodeOptimal(data.data(), data.size()).size(), c.size) << c.data;
    }
}

TEST(PackResource, LaysOutHeaderBlockAndTrailer) {
    const Bytes expanded = FromText(std::string(100, 'q'));
    Bytes image;
    std::string problem;
    ASSERT_TRUE(PackResource({23, 23}, expanded, &image, &problem)) << problem;
    const std::size_t compressed = image.size() - 14;
    EXPECT_EQ(image[0] << 8 | image[1], compressed + 8);
    EXPECT_EQ(image[2] << 8 | image[3], 23);
    EXPECT_EQ(image[4] << 8 | image[5], 23);
    EXPECT_EQ(image[6] << 8 | image[7], compressed);
    EXPECT_EQ(image[8] << 8 | image[9], 100);
    EXPECT_EQ(Bytes(image.end() - 4, image.end()), Bytes(4, 0));
}

TEST(PackResource, RefusesWhatTheLengthsCannotHold) {
    Bytes image;
    std::string problem;
    EXPECT_FALSE(PackResource({1, 1}, {}, &image, &problem));
    EXPECT_FALSE(PackResource({1, 1}, Bytes(65536, 'x'), &image, &problem));
    // Incompressible bytes grow by an eighth: too large for DeclaredLength.
    Bytes noise(65000);
    std::mt19937 random(3);
    for (BYTE& b : noise) {
        b = static_cast<BYTE>(0x80 | random());
    }
    EXPECT_FALSE(PackResource({1, 1}, noise, &image, &problem));
    EXPECT_NE(problem.find("DeclaredLength"), std::string::npos) << problem;
}

TEST(VerifyResource, CatchesABlockThatDoesNotMatch) {
    const Bytes expanded = FromText("hello");
    Bytes image;
    std::string problem;
    ASSERT_TRUE(PackResource({1, 1}, expanded, &image, &problem));
    Bytes damaged = image;
    damaged[10] ^= 0x01;
    EXPECT_FALSE(VerifyResource(damaged, expanded, &problem));
    Bytes cut(image.begin(), image.end() - 1);
    EXPECT_FALSE(VerifyResource(cut, expanded, &problem));
}

} // namespace
