// Choose Font through the dialog test hook: what the lists hold and select on opening, the
// preview, and what OK and Cancel leave in the reader's choice.
#include "fontdialog/font_dialog.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/list_box.h"
#include "platform/dialogs/message_box.h"
#include "platform/drawing/surface.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/system/allocation.h"
#include "platform/windows/virtual_keys.h"
#include "platform/windows/window.h"
#include "platform/windows/window_subclass.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// These are control ids in the dialog, used with GetDlgItem and the messages sent to its items.
constexpr int FaceList = 1001;
constexpr int Preview = 1002;
constexpr int SizeList = 1006;

// What the test does in the open dialog. It is a global because the hook is a function without
// captures, and it must be set before each opening.
std::function<void(HWND)> whileOpen;

// Reads a list box through its messages, in the order shown. LB_GETTEXT is given no buffer size,
// so an entry must fit in 63 units and its null.
std::vector<std::u16string> Entries(HWND dialog, int list) {
    std::vector<std::u16string> entries;
    const LRESULT count = SendDlgItemMessageW(dialog, list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        WCHAR text[64] = {};
        SendDlgItemMessageW(dialog, list, LB_GETTEXT, static_cast<WPARAM>(i),
                            reinterpret_cast<LPARAM>(text));
        entries.emplace_back(text);
    }
    return entries;
}

// The row counts from 0; LB_ERR means that nothing is selected.
LRESULT Selected(HWND dialog, int list) {
    return SendDlgItemMessageW(dialog, list, LB_GETCURSEL, 0, 0);
}

// As the reader's click does: the entry is selected and the dialog hears of it.
void Choose(HWND dialog, int list, int row) {
    // LB_SETCURSEL does not notify the parent by itself, so without the WM_COMMAND after it the
    // preview would not follow.
    SendDlgItemMessageW(dialog, list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, list)));
}

std::u16string PreviewText(HWND dialog) {
    WCHAR text[64] = {};
    GetDlgItemTextW(dialog, Preview, text, 64);
    return text;
}

// SetUp counts the live fonts and installs the hook, Run opens the dialog with an action, and
// TearDown undoes both and compares the count. A font left over from any opening in a test
// therefore fails that test.
class FontDialog : public testing::Test {
  protected:
    void SetUp() override {
        fontsBefore = LiveFontCount();
        SetDialogTestHook(
            [](HWND dialog, WORD id, void*) {
                EXPECT_EQ(id, 105);
                whileOpen(dialog);
            },
            nullptr);
    }
    void TearDown() override {
        SetDialogTestHook(nullptr, nullptr);
        whileOpen = nullptr;
        // Lifts the limit set by the test without memory, even if that test stopped early.
        AllowAllAllocations();
        EXPECT_EQ(LiveFontCount(), fontsBefore) << "the preview font is released";
    }
    // The action runs inside ChooseDisplayFont, before it returns, so it may capture the caller's
    // locals by reference. The choice is both what the dialog opens with and where OK stores its
    // result. No owner is passed; a test that needs one sets whileOpen and calls ChooseDisplayFont
    // itself.
    int Run(FontChoice* choice, std::function<void(HWND)> act) {
        whileOpen = std::move(act);
        return ChooseDisplayFont(nullptr, nullptr, choice);
    }
    int fontsBefore = 0;
};

// The face list's first entry, read from a dialog opened for it.
std::u16string FirstFace() {
    // Works only within a FontDialog test, whose SetUp installs the hook. It replaces whileOpen,
    // so it is called before Run sets the test's own action. An empty string means an empty list.
    std::u16string first;
    FontChoice choice{u"", 0, 97};
    whileOpen = [&](HWND dialog) {
        std::vector<std::u16string> faces = Entries(dialog, FaceList);
        first = faces.empty() ? std::u16string() : faces.front();
    };
    ChooseDisplayFont(nullptr, nullptr, &choice);
    return first;
}

TEST_F(FontDialog, TheFourteenSizesInTheirOwnOrderAndTheStoredOneSelected) {
    const struct {
        int stored;
        LRESULT selected;
    } cases[] = {{12, 2}, {0, 2} /* the size the view shows */, {72, 13}, {5, 12}, {13, LB_ERR}};
    // A stored 5 selects row 12, "52", the one entry beginning with 5, while 13 begins no entry
    // and selects nothing. A stored 0 selects row 2, "12".
    for (const auto& c : cases) {
        FontChoice choice{u"", c.stored, 97};
        Run(&choice, [&](HWND dialog) {
            EXPECT_EQ(
                Entries(dialog, SizeList),
                (std::vector<std::u16string>{u"10", u"11", u"12", u"14", u"16", u"18", u"20", u"22",
                                             u"24", u"26", u"28", u"32", u"52", u"72"}));
            EXPECT_EQ(Selected(dialog, SizeList), c.selected) << "stored " << c.stored;
            SendMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 1);
        });
    }
}

TEST_F(FontDialog, EveryFaceOnceSortedAndOnEveryOpening) {
    std::vector<std::u16string> first, second;
    FontChoice choice{u"", 0, 97};
    Run(&choice, [&](HWND dialog) { first = Entries(dialog, FaceList); });
    Run(&choice, [&](HWND dialog) { second = Entries(dialog, FaceList); });
    // Two empty lists would be equal too, so the list must hold something for the comparison to
    // count.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    for (std::size_t i = 1; i < first.size(); ++i) {
        // Strictly less, not less or equal: two names that differ only in case compare as 0 and
        // fail as a repeated face.
        EXPECT_LT(QString::fromStdU16String(first[i - 1])
                      .compare(QString::fromStdU16String(first[i]), Qt::CaseInsensitive),
                  0)
            << "sorted, and no face twice";
        // Qt writes a family that several foundries supply as "Name [Foundry]".
        EXPECT_FALSE(first[i].ends_with(u"]")) << "a typeface, not one foundry's copy of it";
    }
}

TEST_F(FontDialog, TheStoredFaceIsSelectedByItsBeginningWithoutCase) {
    const std::u16string face = FirstFace();
    ASSERT_FALSE(face.empty());
    std::u16string shouted;
    for (char16_t c : face) {
        // Only a to z are raised, by 0x20: 'a' is 0x61 and 'A' is 0x41. Other characters stay as
        // they are.
        shouted += (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 0x20) : c;
    }
    const struct {
        std::u16string stored;
        bool selected;
    } cases[] = {{shouted.substr(0, 3), true}, {u"No Such Face At All", false}, {u"", false}};
    // Three capitals are enough to find a face. Only whether a row is selected is checked, not
    // which, since several faces may begin with the same three letters.
    for (const auto& c : cases) {
        FontChoice choice{};
        // The copy brings no null; the zeroed FontName supplies it.
        std::copy(c.stored.begin(), c.stored.end(), choice.FontName);
        Run(&choice, [&](HWND dialog) {
            EXPECT_EQ(Selected(dialog, FaceList) != LB_ERR, c.selected)
                << QString::fromStdU16String(c.stored).toStdString();
            SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        });
    }
}

TEST_F(FontDialog, CancelKeepsTheChoiceButTheAsciiBaseBecomes97) {
    // 97 is the code of 'a', where the preview's 26 letters start. A base of 0 is replaced by it
    // on opening, so it stays changed even after Cancel.
    FontChoice choice{u"Serif", 14, 0};
    EXPECT_EQ(Run(&choice,
                  [](HWND dialog) {
                      EXPECT_EQ(PreviewText(dialog), u"abcdefghijklmnopqrstuvwxyz");
                      // Both lists are moved away from the stored values, the size to row 13,
                      // "72", so that Cancel has something to discard.
                      Choose(dialog, FaceList, 0);
                      Choose(dialog, SizeList, 13);
                      SendMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 1);
                  }),
              FontDialogCancel);
    EXPECT_EQ(std::u16string(choice.FontName), u"Serif");
    EXPECT_EQ(choice.FontSize, 14);
    EXPECT_EQ(choice.FontAsciiBase, 97);
}

TEST_F(FontDialog, OkWithOnlyAFaceChangesTheFace) {
    const std::u16string first = FirstFace();
    // 65 is the code of 'A', so the preview runs from A to Z.
    FontChoice choice{u"", 14, 65};
    EXPECT_EQ(Run(&choice,
                  [](HWND dialog) {
                      EXPECT_EQ(PreviewText(dialog), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
                      // Row -1 clears the selection that the stored 14 made. OK then finds no size
                      // chosen and must leave 14 alone.
                      SendDlgItemMessageW(dialog, SizeList, LB_SETCURSEL, static_cast<WPARAM>(-1),
                                          0);
                      Choose(dialog, FaceList, 0);
                      SendMessageW(dialog, WM_COMMAND, IDOK, 0);
                  }),
              FontDialogOk);
    EXPECT_EQ(std::u16string(choice.FontName), first);
    EXPECT_EQ(choice.FontSize, 14);
}

TEST_F(FontDialog, OkTakesBothListsAndThePreviewFollowsThemKeepingTypedText) {
    const std::u16string first = FirstFace();
    FontChoice choice{u"", 0, 97};
    Run(&choice, [](HWND dialog) {
        auto* preview = qobject_cast<QPlainTextEdit*>(WidgetForWindow(GetDlgItem(dialog, Preview)));
        // A failed ASSERT leaves only this action, not the test: the checks after Run are still
        // made.
        ASSERT_NE(preview, nullptr);
        // Text other than the alphabet shows whether a change of size rewrites the preview or only
        // changes its font.
        preview->setPlainText(QStringLiteral("typed"));
        Choose(dialog, SizeList, 8); // 24
        // pixelSize() gives -1 for a font whose size was set in points, so 24 here proves that
        // pixels were set.
        EXPECT_EQ(preview->font().pixelSize(), 24) << "the size as pixels, not points";
        EXPECT_EQ(preview->toPlainText(), QStringLiteral("typed"));
        Choose(dialog, FaceList, 0);
        // The OK button, as the reader clicks it.
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, 0),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    });
    EXPECT_EQ(std::u16string(choice.FontName), first);
    EXPECT_EQ(choice.FontSize, 24);
}

TEST_F(FontDialog, WithoutMemoryForFaceNodesTheListIsEmptyAndTheDialogStillWorks) {
    FontChoice choice{u"Serif", 12, 97};
    // The very first allocation fails, so no face node can be made. The sizes must not depend on
    // these allocations, and OK with no face to take keeps "Serif".
    FailAllocationsAfter(0);
    EXPECT_EQ(Run(&choice,
                  [](HWND dialog) {
                      EXPECT_TRUE(Entries(dialog, FaceList).empty());
                      EXPECT_EQ(Entries(dialog, SizeList).size(), 14u);
                      SendMessageW(dialog, WM_COMMAND, IDOK, 0);
                  }),
              FontDialogOk);
    EXPECT_EQ(std::u16string(choice.FontName), u"Serif");
    EXPECT_EQ(choice.FontSize, 12);
}

} // namespace

namespace {

// The default button with the focus looks otherwise than without it, and the lists and the
// preview are named for screen readers.
TEST_F(FontDialog, OkShowsTheFocusAndTheControlsAreNamed) {
    FontChoice choice{u"", 12, 97};
    Run(&choice, [](HWND dialog) {
        QWidget* ok = WidgetForWindow(GetDlgItem(dialog, IDOK));
        ASSERT_NE(ok, nullptr);
        QApplication::setActiveWindow(ok->window()); // as the shown dialog is on a screen
        // The first picture must be taken without the focus, which the button may already have on
        // opening; otherwise both pictures would be alike.
        ok->clearFocus();
        const QImage before = ok->grab().toImage();
        ok->setFocus();
        ASSERT_TRUE(ok->hasFocus());
        EXPECT_NE(ok->grab().toImage(), before);
        EXPECT_EQ(WidgetForWindow(GetDlgItem(dialog, FaceList))->accessibleName(), u"Font");
        EXPECT_EQ(WidgetForWindow(GetDlgItem(dialog, SizeList))->accessibleName(), u"Size");
        EXPECT_EQ(WidgetForWindow(GetDlgItem(dialog, Preview))->accessibleName(), u"Preview");
        EndDialog(dialog, IDCANCEL);
    });
}

} // namespace

namespace {

// The owner window needs a class with a window procedure; this one leaves every message to the
// default handling.
LRESULT PlainWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

// The text of the selected row, or an empty string if there is none. Selected and Entries count
// rows alike, so the row serves as the index.
std::u16string SelectedEntry(HWND dialog, int list) {
    const LRESULT row = Selected(dialog, list);
    return row == LB_ERR ? std::u16string() : Entries(dialog, list)[static_cast<std::size_t>(row)];
}

// With nothing stored the face and size the view shows are the selected entries, so that the
// current font is told; OK with them still selected stores nothing, as the view's default heading
// sizes are not those of a stored 12, and another entry chosen is stored as ever.
TEST_F(FontDialog, WithNothingStoredTheShownFontIsSelectedAndOkKeepsItUnstored) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = PlainWindow;
    windowClass.lpszClassName = u"FontDialogOwner";
    RegisterClassW(&windowClass);
    HWND owner = CreateWindowExW(0, u"FontDialogOwner", u"Owner", 0, 40, 30, 400, 300, nullptr,
                                 nullptr, nullptr, nullptr);
    // The raw font names the face really in use; QFont's own family() gives the name asked for,
    // which may be an alias missing from the list.
    const std::u16string shownFace =
        QRawFont::fromFont(QGuiApplication::font()).familyName().toStdU16String();
    FontChoice choice{u"", 0, 97};
    // Set directly, as Run passes no owner and this test is about the font the owner's view shows.
    whileOpen = [&](HWND dialog) {
        EXPECT_EQ(SelectedEntry(dialog, FaceList), shownFace);
        EXPECT_EQ(SelectedEntry(dialog, SizeList), u"12");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(ChooseDisplayFont(nullptr, owner, &choice), FontDialogOk);
    EXPECT_EQ(std::u16string(choice.FontName), u"");
    EXPECT_EQ(choice.FontSize, 0);

    // The first OK left the choice empty, so this opening starts from the same state and only the
    // size is changed.
    whileOpen = [](HWND dialog) {
        Choose(dialog, SizeList, 3); // 14
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    };
    ChooseDisplayFont(nullptr, owner, &choice);
    EXPECT_EQ(std::u16string(choice.FontName), u"") << "the face still the shown one";
    EXPECT_EQ(choice.FontSize, 14);
    DestroyWindow(owner);
}

// Each box has its letter, from the label before it, and the letters do not clash.
TEST_F(FontDialog, AltAndALetterMovesToEachBox) {
    FontChoice choice{u"", 12, 97};
    Run(&choice, [](HWND dialog) {
        QWidget* window = WidgetForWindow(dialog)->window();
        QApplication::setActiveWindow(window); // as the shown dialog is on a screen
        const struct {
            Qt::Key letter;
            int box;
        } cases[] = {{Qt::Key_S, SizeList}, {Qt::Key_P, Preview}, {Qt::Key_F, FaceList}};
        // The face list comes last, when the focus is in the preview, so its letter must really
        // move the focus.
        for (const auto& c : cases) {
            QTest::keyClick(window, c.letter, Qt::AltModifier);
            EXPECT_TRUE(WidgetForWindow(GetDlgItem(dialog, c.box))->hasFocus()) << c.box;
        }
        EndDialog(dialog, IDCANCEL);
    });
}

// The relative luminance of WCAG, from 0 for black to 1 for white. Each channel is first made
// linear, then weighted; the weights add up to 1.
double Luminance(QColor colour) {
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The order of the colours does not matter. Equal colours give 1, and black on white gives 1.05 /
// 0.05 = 21. The added 0.05 also keeps the divisor above zero.
double Contrast(QColor a, QColor b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The frame round the entry with the focus stands out from the list at 3:1 or more, selected or
// not.
TEST_F(FontDialog, TheCurrentEntrysFrameCanBeSeen) {
    FontChoice choice{u"", 12, 97};
    Run(&choice, [](HWND dialog) {
        auto* list = qobject_cast<QListWidget*>(WidgetForWindow(GetDlgItem(dialog, SizeList)));
        ASSERT_NE(list, nullptr);
        QApplication::setActiveWindow(list->window()); // as the shown dialog is on a screen
        list->setFocus();
        for (bool selected : {false, true}) {
            // Clear makes row 4 the current one without selecting it, so the frame is seen alone;
            // ClearAndSelect puts the highlight under it.
            list->setCurrentRow(4, selected ? QItemSelectionModel::ClearAndSelect
                                            : QItemSelectionModel::Clear);
            // The rectangle is in the viewport's coordinates, so the viewport is pictured, not the
            // whole list with its border.
            const QRect entry = list->visualItemRect(list->currentItem());
            const QImage picture = list->viewport()->grab().toImage();
            // Against the list, or against the highlight it lies on.
            const QColor around = selected ? picture.pixelColor(entry.center())
                                           : list->palette().color(QPalette::Base);
            double strongest = 0;
            // Looks along the entry's top edge, where the frame runs, and keeps the strongest
            // contrast. One pixel at 3:1 is enough, so a dotted frame with gaps passes too.
            for (int x = entry.left(); x <= entry.right(); ++x) {
                strongest =
                    std::max(strongest, Contrast(picture.pixelColor(x, entry.top()), around));
            }
            EXPECT_GE(strongest, 3.0) << (selected ? "selected" : "not selected");
        }
        EndDialog(dialog, IDCANCEL);
    });
}

} // namespace
