// lumera-rc, which writes the Windows program's resource script from resources/: a small fixture
// of every kind of source against the script it must give, the BMP and icon files it writes, and
// the faults it must refuse.
#include "tools/icon_file.h"
#include "tools/tool_files.h"
#include "tools/ui_script.h"
#include "tools/xpm_bitmap.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string Fixture = std::string(LUMERA_FIXTURES) + "/windows_resources";

// Replaces every occurrence, from left to right. `from` must not be empty, since an empty string
// is found at every position.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        // Continues after the inserted text, so a replacement that contains `from` is not replaced
        // again without end.
        at += to.size();
    }
    return text;
}

// A file that cannot be read fails the test but does not stop it, so callers check the size before
// they index the result.
std::vector<BYTE> Bytes(const std::string& path) {
    std::string text;
    EXPECT_TRUE(ReadWholeFile(path, &text)) << path;
    return {text.begin(), text.end()};
}

// Reads a low-byte-first number of up to four bytes, starting from the highest: 7E 00 00 00 gives
// 126. The caller must make sure that the bytes exist.
DWORD Little(const std::vector<BYTE>& bytes, std::size_t at, int size) {
    DWORD value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

TEST(ResourceScript, TheFixtureGivesTheScriptItMust) {
    const std::string out =
        (std::filesystem::temp_directory_path() / ("lumera-rc-test-" + std::to_string(getpid())))
            .string();
    std::filesystem::create_directories(out + "/packed");
    // Plain words instead of packed images; the run must succeed with them all the same.
    std::ofstream(out + "/packed/32767.bin") << "index";
    std::ofstream(out + "/packed/1007.bin") << "article";
    const std::string icons = std::string(LUMERA_SOURCE_DIR) + "/resources/icon/hicolor/";
    const std::string command = std::string(LUMERA_RC) + " " + out + " " + Fixture + "/ui " + out +
                                "/packed " + Fixture +
                                "/lumera.manifest 2.5b 2.5.0.0 Maker '(C) \"us\"' " + icons +
                                "16x16/apps/lumera.png " + icons + "256x256/apps/lumera.png";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::string script;
    std::string expected;
    ASSERT_TRUE(ReadWholeFile(out + "/lumera.rc", &script));
    ASSERT_TRUE(ReadWholeFile(Fixture + "/lumera.rc", &expected));
    // The script holds paths that differ between machines and runs, so both folders are replaced
    // by fixed words before the comparison.
    EXPECT_EQ(Replaced(Replaced(script, out, "OUT"), Fixture, "FIXTURE"), expected);

    // File header, info header, 16 palette entries of 4 bytes, and two rows of pixels. A row of
    // two 4-bit pixels fills one byte and is padded to 4.
    EXPECT_EQ(Bytes(out + "/bitmap_12.bmp").size(), 14u + 40u + 64u + 8u);
    const std::vector<BYTE> icon = Bytes(out + "/lumera.ico");
    // A 6-byte header and two 16-byte directory entries make 38, which covers every index used
    // below.
    ASSERT_GE(icon.size(), 38u);
    EXPECT_EQ(Little(icon, 4, 2), 2u);
    EXPECT_EQ(icon[6], 16);
    // The second entry starts at 22 with its width, a single byte that cannot hold 256.
    EXPECT_EQ(icon[6 + 16], 0) << "256 pixels is written as 0";
    std::filesystem::remove_all(out);
}

TEST(ResourceScript, BitmapsAreBottomUpWithTheXpmColoursAndNoneAsTheButtonFace) {
    std::string xpm;
    ASSERT_TRUE(ReadWholeFile(Fixture + "/ui/bitmap_12.xpm", &xpm));
    std::vector<BYTE> bmp;
    SourceError error;
    ASSERT_TRUE(XpmToBmp(xpm, &bmp, &error)) << error.message;
    ASSERT_EQ(bmp.size(), 126u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(Little(bmp, 2, 4), 126u);       // file size
    EXPECT_EQ(Little(bmp, 10, 4), 118u);      // pixels after the 16-colour palette
    EXPECT_EQ(Little(bmp, 18, 4), 2u);        // width
    EXPECT_EQ(Little(bmp, 22, 4), 2u);        // height, positive: bottom row first
    EXPECT_EQ(Little(bmp, 28, 2), 4u);        // bits a pixel
    EXPECT_EQ(Little(bmp, 46, 4), 16u);       // colours in the palette: all of them
    // The palette starts at 54, after the 14 and 40 bytes of headers. An entry is stored blue,
    // green, red, zero, so read low byte first it gives 0xRRGGBB.
    EXPECT_EQ(Little(bmp, 54, 4), 0x000000u); // '#'
    EXPECT_EQ(Little(bmp, 58, 4), 0xC0C0C0u); // None
    // '#' is palette entry 0 and None entry 1, with the left pixel in the high half of the byte:
    // ".#" is 1 then 0, or 0x10. The next row starts 4 bytes on, at 122.
    EXPECT_EQ(bmp[118], 0x10) << "bottom row \".#\"";
    EXPECT_EQ(bmp[122], 0x01) << "top row \"#.\"";
}

// Up to 48 pixels an icon image is a bitmap with a mask, which systems before Vista show; the
// larger ones stay the PNGs they are.
TEST(ResourceScript, TheIconHasBitmapFramesForTheSmallSizesAndKeepsTheLargePngs) {
    const std::string icons = std::string(LUMERA_SOURCE_DIR) + "/resources/icon/hicolor/";
    const std::vector<BYTE> small = Bytes(icons + "16x16/apps/lumera.png");
    const std::vector<BYTE> large = Bytes(icons + "64x64/apps/lumera.png");
    std::vector<BYTE> icon;
    std::string problem;
    ASSERT_TRUE(IconFile({small, large}, &icon, &problem)) << problem;
    const DWORD frame = Little(icon, 6 + 12, 4);
    ASSERT_EQ(frame, 6u + 2 * 16);
    EXPECT_EQ(Little(icon, 6 + 8, 4), 40u + 16 * 16 * 4 + 16 * 4) << "colours and mask";
    EXPECT_EQ(Little(icon, frame, 4), 40u);      // BITMAPINFOHEADER
    EXPECT_EQ(Little(icon, frame + 8, 4), 32u);  // twice the height: colours, then the mask
    EXPECT_EQ(Little(icon, frame + 14, 2), 32u); // bits a pixel
    const QImage picture = QImage::fromData(small.data(), static_cast<int>(small.size()))
                               .convertToFormat(QImage::Format_ARGB32);
    const std::size_t colours = frame + 40;
    const std::size_t mask = colours + 16 * 16 * 4;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const std::size_t at = colours + ((15 - y) * 16 + x) * 4; // bottom row first
            const QRgb pixel = picture.pixel(x, y);
            EXPECT_EQ(Little(icon, at, 4), pixel) << x << "," << y; // B, G, R, A
            const bool clear = (icon[mask + (15 - y) * 4 + x / 8] >> (7 - x % 8)) & 1;
            EXPECT_EQ(clear, qAlpha(pixel) == 0) << x << "," << y;
        }
    }
    const DWORD second = Little(icon, 6 + 16 + 12, 4);
    EXPECT_EQ(std::vector<BYTE>(icon.begin() + second, icon.end()), large);

    std::vector<BYTE> notSquare = small;
    notSquare[23] = 17; // height 17
    EXPECT_FALSE(IconFile({small, notSquare}, &icon, &problem));
    EXPECT_FALSE(IconFile({std::vector<BYTE>(small.begin() + 1, small.end())}, &icon, &problem));
    std::vector<BYTE> damaged = small;
    damaged.resize(damaged.size() - 20); // its compressed pixels cut short
    EXPECT_FALSE(IconFile({damaged}, &icon, &problem));
}

TEST(ResourceScript, RefusesSourcesItDoesNotUnderstandNamingTheLine) {
    using Writer = bool (*)(WORD, std::string_view, std::string*, SourceError*);
    const auto xpm = [](WORD, std::string_view source, std::string*, SourceError* error) {
        std::vector<BYTE> bmp;
        return XpmToBmp(source, &bmp, error);
    };
    const struct {
        Writer write;
        const char* source;
        int line;
    } bad[] = {
        {MenuScript, "item CommandExit \"x\"", 1},                      // item outside a popup
        {MenuScript, "popup \"a\"\n  item CommandBogus \"x\"\nend", 2}, // no such command
        {MenuScript, "popup \"a\"\n  item 40005 \"x\"\nend", 2},        // a number, not a name
        {MenuScript, "popup \"a\"\npopup \"b\"\nend", 0},               // the outer popup not ended
        {MenuScript, "popup \"a\"\n  item CommandExit \"x\"", 0},       // popup not ended
        {MenuScript, "# nothing", 0},                                   // empty menu
        {AcceleratorScript, "Q Ctrl", 1},                               // no command
        {AcceleratorScript, "\nq Ctrl CommandExit", 2},                 // lower-case key
        {AcceleratorScript, "F25 - CommandExit", 1},                    // no such function key
        {AcceleratorScript, "Q Meta CommandExit", 1},                   // unknown modifier
        {AcceleratorScript, "Q Ctrl commandexit", 1},                   // names are matched exactly
        {AcceleratorScript, "Q Ctrl 40005", 1},                         // a number, not a name
        {DialogScript, "caption \"x\"", 0},                             // no size
        {DialogScript, "size 10 10\nstyle WS_BOGUS", 2},                // unknown style
        {DialogScript, "size 10 10\nexstyle WS_POPUP", 2},              // not an extended style
        {DialogScript, "size 10 10\ncontrol EDIT 1 0 0 10", 2},         // short control line
        {DialogScript, "size 10 10\ncaption \"open", 2},                // unterminated quote
        {xpm, "\"1 1 1 1\",\n\". c #000000\",\n\"..\"", 3},             // row too long
        {xpm, "\"1 1 1 1\",\n\". c red\",\n\".\"", 2},                  // colour by name
        {xpm, "\"1 1 1 1\",\n\". c #000000\",\n\"x\"", 3},              // undefined key
        {xpm, "\"1 2 1 1\",\n\". c #000000\",\n\".\"", 0},              // missing row
    };
    for (const auto& entry : bad) {
        std::string script = "unchanged";
        SourceError error;
        EXPECT_FALSE(entry.write(1, entry.source, &script, &error)) << entry.source;
        EXPECT_EQ(error.line, entry.line) << entry.source;
        EXPECT_FALSE(error.message.empty()) << entry.source;
        EXPECT_EQ(script, "unchanged") << entry.source;
    }
}

} // namespace
