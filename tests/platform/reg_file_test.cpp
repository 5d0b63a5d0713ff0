/*
 * Checks the reading and writing of registry text files by parsing literal texts, looking values
 * up and comparing their raw bytes. The helpers build the expected bytes in the form the parser
 * stores: little-endian numbers and zero-terminated UTF-16 strings. Other tests format a document
 * and parse the result again, to show that nothing changes on the way. Throughout, the lossy flag
 * tells whether the parser met something it could not keep.
 */
#include "platform/qt/settings/reg_file.h"

#include <gtest/gtest.h>

namespace {

QByteArray Dword(DWORD v) {
    QByteArray b(4, '\0');
    // Lowest byte first, whatever the host's order: 20 becomes 14 00 00 00, and 0xD1140040 becomes
    // 40 00 14 D1.
    for (int i = 0; i < 4; ++i) {
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    return b;
}

QByteArray Utf16(const QString& text) {
    // The size counts UTF-16 units, hence the doubling. With the two zero bytes added below,
    // "default" takes 7 * 2 + 2 = 16 bytes.
    QByteArray b(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return b + QByteArray(2, '\0');
}

const RegValue* Value(RegDocument& document, const char* key, const char* name) {
    RegKey* found = FindRegKey(document, QString::fromLatin1(key));
    // Null if either the key or the value is missing, so a test that goes on to use the result
    // asserts on it first.
    return found ? FindRegValue(*found, QString::fromLatin1(name)) : nullptr;
}

constexpr const char* Key = "HKEY_CURRENT_USER\\Software\\Brannick\\Lumera";

TEST(RegFile, ReadsEveryValueForm) {
    // Backslashes stand single in the key's line but doubled inside a quoted value. The hex value
    // runs over two lines, joined by the backslash at the end of the first.
    RegDocument document = ParseRegFile("Windows Registry Editor Version 5.00\r\n\r\n"
                                        "[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]\r\n"
                                        "\"Flags\"=dword:d1140040\r\n"
                                        "\"FontName\"=\"Say \\\"Hi\\\" C:\\\\x\"\r\n"
                                        "\"SearchString\"=hex:61,62,\\\r\n"
                                        "  63,00\r\n"
                                        "\"Odd\"=hex(7):41,00\r\n"
                                        "@=\"default\"\r\n");
    EXPECT_FALSE(document.lossy);
    ASSERT_NE(Value(document, Key, "flags"), nullptr);
    // The file says Flags; names are found whatever their case, as are keys in the last check.
    EXPECT_EQ(Value(document, Key, "FLAGS")->type, 4u);
    EXPECT_EQ(Value(document, Key, "Flags")->data, Dword(0xD1140040));
    EXPECT_EQ(Value(document, Key, "FontName")->data, Utf16(QStringLiteral("Say \"Hi\" C:\\x")));
    EXPECT_EQ(Value(document, Key, "SearchString")->type, 3u);
    // The length 4 takes in the literal's own ending zero, to match 61,62,63,00.
    EXPECT_EQ(Value(document, Key, "SearchString")->data, QByteArray("abc", 4));
    EXPECT_EQ(Value(document, Key, "Odd")->type, 7u);
    // The empty name stands for the key's default value, written as @ in the file.
    EXPECT_EQ(Value(document, Key, "")->data, Utf16(QStringLiteral("default")));
    EXPECT_NE(FindRegKey(document, QStringLiteral("hkey_current_user\\SOFTWARE\\brannick\\lumera")),
              nullptr);
}

TEST(RegFile, WritesWhatItReadsBack) {
    RegDocument document;
    RegKey& key = AddRegKey(document, QString::fromLatin1(Key));
    SetRegValue(key, QStringLiteral("Flags"), 4, Dword(0xD1140040));
    SetRegValue(key, QStringLiteral("FontName"), 1, Utf16(QStringLiteral("Ümlaut \"q\" \\")));
    SetRegValue(key, QStringLiteral("Bookmarks"), 3, QByteArray(100, '\x2a'));
    // An A and a line break in UTF-16, without the ending zero. Plain quoted text on one line
    // could not carry this, yet the type and the exact bytes must come back.
    SetRegValue(key, QStringLiteral("Broken"), 1, QByteArray("\x41\x00\x0a\x00", 4));
    QByteArray text = FormatRegFile(document);
    EXPECT_TRUE(text.startsWith("Windows Registry Editor Version 5.00\n\n"
                                "[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]\n"
                                "\"Flags\"=dword:d1140040\n"));
    // The text is written as UTF-8, where Ü is the two bytes C3 9C, and quotes and backslashes are
    // escaped.
    EXPECT_TRUE(text.contains("\"FontName\"=\"\xC3\x9Cmlaut \\\"q\\\" \\\\\"\n"));
    EXPECT_TRUE(text.contains("\\\n  2a,")); // long binary values continue on the next line

    RegDocument again = ParseRegFile(text);
    EXPECT_FALSE(again.lossy);
    // The counts are asserted, not just expected, because the loop below indexes by them.
    ASSERT_EQ(again.keys.size(), 1u);
    ASSERT_EQ(RegKeyValues(again.keys[0]).size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(RegKeyValues(again.keys[0])[i].name, key.values[i].name);
        EXPECT_EQ(RegKeyValues(again.keys[0])[i].type, key.values[i].type);
        EXPECT_EQ(RegKeyValues(again.keys[0])[i].data, key.values[i].data);
    }
}

// What is written is read back and written again the same, also for files that end in the middle
// of a value's continued lines (found by the fuzz target).
TEST(RegFile, WrittenTextIsStable) {
    const char* const files[] = {
        "Windows Registry Editor Version 5.00\n\n[HKEY_X\\Y]\n\"F\"=hex:3\\",
        "Windows Registry Editor Version 5.00\n\n[HKEY_X\\Y]\n\"F\"=hex:3\\\n",
        "Windows Registry Editor Version 5.00\n\n[HKEY_X\\Y]\n\"F\"=hex:3,\\\n  4\\",
        "Windows Registry Editor Version 5.00\n\n[HKEY_X\\Y]\n\"F\"=hex:3\\\n\n\"G\"=dword:1\n",
        "\n[HKEY_n\0\xfb\xff\0\0a]\r\nF\"=hex:3\\",
    };
    for (const char* file : files) {
        // The first reading may lose something from a damaged file. What it kept, once written,
        // must read without loss and give the same text again.
        const QByteArray written = FormatRegFile(ParseRegFile(QByteArray(file)));
        const RegDocument again = ParseRegFile(written);
        EXPECT_FALSE(again.lossy) << file;
        EXPECT_EQ(FormatRegFile(again), written) << file;
    }
}

TEST(RegFile, ReadsUtf16WithByteOrderMark) {
    QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                  "[HKEY_CURRENT_USER\\software\\Orvanta]\r\n"
                                  "\"SurroundingGutter\"=dword:00000014\r\n");
    // The byte order mark FF FE announces little-endian UTF-16. The length is given because no
    // ending zero belongs to it.
    QByteArray bytes("\xFF\xFE", 2);
    bytes += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    RegDocument document = ParseRegFile(bytes);
    EXPECT_FALSE(document.lossy);
    const RegValue* gutter =
        Value(document, "HKEY_CURRENT_USER\\Software\\Orvanta", "SurroundingGutter");
    ASSERT_NE(gutter, nullptr);
    // Numbers after dword: are hexadecimal, so 00000014 is 20.
    EXPECT_EQ(gutter->data, Dword(20));
}

// Lines that cannot be read are skipped and marked, and the good values around them kept.
TEST(RegFile, KeepsWhatItCanReadOfADamagedFile) {
    // Each text holds Good=1 and one thing that sets the lossy flag. A comment or a deletion is
    // well formed but counts too, as does a missing header.
    const struct {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"no header", "[HKEY_CURRENT_USER\\A]\n\"Good\"=dword:1\n"},
        {"bad dword", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n"
                      "\"Good\"=dword:1\n\"Bad\"=dword:xyz\n"},
        {"unterminated", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n"
                         "\"Good\"=dword:1\n\"Bad\"=\"open\n"},
        {"comment", "Windows Registry Editor Version 5.00\n; mine\n[HKEY_CURRENT_USER\\A]\n"
                    "\"Good\"=dword:1\n"},
        {"deletion", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n"
                     "\"Good\"=dword:1\n\"Gone\"=-\n"},
        {"bad hex", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n"
                    "\"Good\"=dword:1\n\"Bad\"=hex:1,zz,300\n"},
        {"value before key", "Windows Registry Editor Version 5.00\n\"Stray\"=dword:2\n"
                             "[HKEY_CURRENT_USER\\A]\n\"Good\"=dword:1\n"},
        {"bad utf-8", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n"
                      "\"Good\"=dword:1\n\"T\"=\"\xFF\xFE\xC0\"\n"},
        {"truncated", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n"
                      "\"Good\"=dword:1\n\"Cut\"=hex:01,02,\\"},
    };
    for (const auto& c : cases) {
        RegDocument document = ParseRegFile(c.text);
        EXPECT_TRUE(document.lossy) << c.name;
        const RegValue* good = Value(document, "HKEY_CURRENT_USER\\A", "Good");
        ASSERT_NE(good, nullptr) << c.name;
        EXPECT_EQ(good->data, Dword(1)) << c.name;
    }
}

TEST(RegFile, EmptyOrGarbageGivesNoKeys) {
    EXPECT_TRUE(ParseRegFile(QByteArray()).keys.empty());
    EXPECT_FALSE(ParseRegFile(QByteArray()).lossy);
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i) {
        // The same bytes on every run. 7919 is odd, so each stretch of 256 bytes holds every byte
        // value once, zeros and line breaks included; it starts 00, EF, DE.
        garbage.append(static_cast<char>((i * 7919) & 0xFF));
    }
    RegDocument document = ParseRegFile(garbage);
    EXPECT_TRUE(document.lossy);
}

} // namespace
