/*
 * Checks the text formats that describe the program's menu and its keyboard shortcuts. Two tests
 * read the menu resource itself, parse it into a tree of items and compare labels, ids, hints and
 * access letters with what the program needs. The other tests hand short inline texts to the same
 * parsers, to pin down what is accepted, in what order it comes out and what is refused. Expected
 * menus are compared one popup level at a time, so a nested submenu needs a comparison of its own.
 */
#include "platform/qt/bars/ui_resources.h"
#include "platform/windows/virtual_keys.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

struct ExpectedItem {
    WORD id; // 0 for a separator; a submenu has no hint
    const char16_t* label;
    const char16_t* hint;
};

// Walks the expected list and the popup's children in step, choosing the checks from the expected
// entry: id 0 is a separator, a null hint is a submenu, anything else a command. A command without
// a shortcut must therefore be written with u"" as its hint, not nullptr.
void ExpectPopup(const MenuResourceItem& popup, const char16_t* label,
                 std::initializer_list<ExpectedItem> items) {
    EXPECT_EQ(popup.kind, MenuResourceItem::Popup);
    EXPECT_EQ(popup.label, QStringView(label));
    // The sizes must match before the loop, which indexes children by the expected count. A
    // failure here leaves this helper alone; the calling test goes on to its next popup.
    ASSERT_EQ(popup.children.size(), items.size()) << QString(popup.label).toStdString();
    std::size_t i = 0;
    for (const ExpectedItem& expected : items) {
        const MenuResourceItem& item = popup.children[i++];
        // Tested before the hint, because a separator's entry has a null hint too and would
        // otherwise be taken for a submenu.
        if (expected.id == 0) {
            EXPECT_EQ(item.kind, MenuResourceItem::Separator);
            continue;
        }
        if (!expected.hint) { // a submenu, looked at by itself
            EXPECT_EQ(item.kind, MenuResourceItem::Popup);
            EXPECT_EQ(item.label, QStringView(expected.label));
            continue;
        }
        EXPECT_EQ(item.kind, MenuResourceItem::Command);
        EXPECT_EQ(item.id, expected.id);
        EXPECT_EQ(item.label, QStringView(expected.label));
        EXPECT_EQ(item.hint, QStringView(expected.hint));
    }
}

TEST(UiResources, MainMenuHasEveryItem) {
    std::vector<MenuResourceItem> menu;
    ASSERT_TRUE(ParseMenuResource(ReadUiResource(QStringLiteral("menu_102.txt")), &menu));
    ASSERT_EQ(menu.size(), 3u);
    ExpectPopup(menu[0], u"&File",
                {{40004, u"&About", u""},
                 {129, u"Check For &Updates", u""},
                 {119, u"&Choose Article", u"Ctrl+D"},
                 {40006, u"F&ont", u"Ctrl+F"},
                 {40007, u"&Copy", u"Ctrl+C"},
                 {40009, u"&Append to ClipBoard", u"Ctrl+E"},
                 {40008, u"&Print", u"Ctrl+P"},
                 {40041, u"&Export Readings...", u""},
                 {40005, u"E&xit", u"Ctrl+Q"}});
    ExpectPopup(menu[1], u"&View",
                {{40010, u"&Night Colors", u""},
                 {0, nullptr, nullptr},
                 {40011, u"&Larger Text", u"Ctrl++"},
                 {40012, u"&Smaller Text", u"Ctrl+-"},
                 {40013, u"&Default Size", u"Ctrl+0"},
                 {0, nullptr, nullptr},
                 {40014, u"F&ull Screen", u"F11"},
                 {0, nullptr, nullptr},
                 {40028, u"&Read Aloud", u"Ctrl+R"},
                 {40029, u"S&peech Settings...", u""}});
    // The id 1 of the last entry is not compared with anything; it just has to differ from 0 so
    // that the entry is not read as a separator.
    ExpectPopup(menu[2], u"&Go",
                {{108, u"&This Week", u"Ctrl+Home"},
                 {0, nullptr, nullptr},
                 {119, u"&Index", u"Ctrl+D"},
                 {123, u"&Bookmark", u""},
                 {110, u"&Previous Article", u""},
                 {109, u"&Next Article", u""},
                 {0, nullptr, nullptr},
                 {116, u"&Search", u"Alt+F3"},
                 {117, u"Search A&gain", u"F3"},
                 {40015, u"Search Pre&vious", u"Shift+F3"},
                 {0, nullptr, nullptr},
                 {40040, u"&Year's Readings...", u""},
                 {1, u"Sche&dule", nullptr}});
    // The call above compared this child's kind and label; its own items are compared here.
    ExpectPopup(
        menu[2].children.back(), u"Sche&dule",
        {{40042, u"As the &Time Zone", u""}, {40043, u"&Israel", u""}, {40044, u"&Diaspora", u""}});
}

// Alt and a letter opens one popup; inside it every item has a letter, which several may share.
TEST(UiResources, EveryMenuItemHasAnAccessLetter) {
    std::vector<MenuResourceItem> menu;
    ASSERT_TRUE(ParseMenuResource(ReadUiResource(QStringLiteral("menu_102.txt")), &menu));
    // Gives the character after the first '&' in lower case, so that case does not hide a clash:
    // "Sche&dule" has its mark at 4 and yields 'd'. Without a mark, or with the mark at the very
    // end, the result is a null QChar.
    auto letterOf = [](const QString& label) {
        const qsizetype mark = label.indexOf(u'&');
        return mark >= 0 && mark + 1 < label.size() ? label[mark + 1].toLower() : QChar();
    };
    QSet<QChar> popups;
    for (const MenuResourceItem& popup : menu) {
        // Looked up before it is inserted, or each popup would clash with itself.
        EXPECT_FALSE(popups.contains(letterOf(popup.label))) << popup.label.toStdString();
        popups.insert(letterOf(popup.label));
        for (const MenuResourceItem& item : popup.children) {
            if (item.kind != MenuResourceItem::Separator) {
                EXPECT_FALSE(letterOf(item.label).isNull()) << item.label.toStdString();
            }
        }
    }
}

// Keys by name, letter, digit and F-number, each modifier word, kept in the order written.
TEST(UiResources, AcceleratorsReadInTheirOrder) {
    std::vector<ACCEL> table;
    ASSERT_TRUE(ParseAcceleratorResource(QStringLiteral("# a comment\n"
                                                        "F3       Alt         116\n"
                                                        "F11      -           40014\n"
                                                        "OemPlus  Ctrl+Shift  40011\n"
                                                        "0        Ctrl        40013\n"
                                                        "Home     Shift       108\n"),
                                         &table));
    // Holds just the modifiers in the first field; the flags common to all entries are added in
    // the loop. The "-" of the F11 line stands for no modifier, hence 0.
    const ACCEL expected[] = {
        {FALT, VK_F3, 116},     {0, VK_F11, 40014},     {FCONTROL | FSHIFT, VK_OEM_PLUS, 40011},
        {FCONTROL, '0', 40013}, {FSHIFT, VK_HOME, 108},
    };
    ASSERT_EQ(table.size(), std::size(expected));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].fVirt, expected[i].fVirt | FVIRTKEY | FNOINVERT) << i;
        EXPECT_EQ(table[i].key, expected[i].key) << i;
        EXPECT_EQ(table[i].cmd, expected[i].cmd) << i;
    }
}

TEST(UiResources, RefusesTextItDoesNotUnderstand) {
    std::vector<MenuResourceItem> menu;
    // In order: an item outside a popup, the id 0, a quote left open, a popup without its end, an
    // end without a popup, and 70000, which is past the 65535 a WORD can hold.
    for (const char* text :
         {"item 1 \"x\"", "popup \"&A\"\n item 0 \"x\"\nend", "popup \"&A\"\n item 5 \"open\nend",
          "popup \"&A\"\n", "end", "popup \"&A\"\n item 70000 \"x\"\nend"}) {
        EXPECT_FALSE(ParseMenuResource(QString::fromLatin1(text), &menu)) << text;
    }
    std::vector<ACCEL> table;
    // In order: no command id, an unknown modifier, a function key past F24, a letter in lower
    // case, the command 0, and the modifiers in the reverse of the accepted Ctrl+Shift.
    for (const char* text :
         {"F Ctrl", "F Hyper 1", "F25 - 1", "f Ctrl 1", "Q Ctrl 0", "Q Shift+Ctrl 1"}) {
        EXPECT_FALSE(ParseAcceleratorResource(QString::fromLatin1(text), &table)) << text;
    }
}

} // namespace
