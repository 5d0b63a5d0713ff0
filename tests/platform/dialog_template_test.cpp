/*
 * Checks the reading of dialog templates, both from text given by a test and from the program's
 * own templates by number. Both readers fill a DialogTemplate the caller passes and answer whether
 * they succeeded, so tests that look at the controls assert that answer first. The controls keep
 * the order of their lines, and the last test depends on this when it pairs a label with the
 * control after it.
 */
#include "platform/qt/dialogs/dialog_template.h"
#include "platform/windows/window.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(DialogTemplate, IndexTemplateIsResizableCentredAndHasNoControls) {
    DialogTemplate dialog;
    ASSERT_TRUE(LoadDialogTemplate(118, &dialog));
    EXPECT_EQ(dialog.caption, QStringLiteral("Choose Section"));
    EXPECT_EQ(dialog.width, 320);
    EXPECT_EQ(dialog.height, 320);
    EXPECT_EQ(dialog.fontPoints, 8);
    EXPECT_EQ(dialog.fontFace, QStringLiteral("MS Sans Serif"));
    // The whole style is compared, so an extra style word in the template fails as surely as a
    // missing one.
    EXPECT_EQ(dialog.style, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                DS_CENTER | DS_SETFONT);
    EXPECT_TRUE(dialog.controls.empty());
}

TEST(DialogTemplate, ControlLinesKeepTheirPlaceTextAndStyleWords) {
    DialogTemplate dialog;
    // Five lines of template text joined from pieces. The second is a comment and yields nothing,
    // so two controls remain. The quoted text keeps its space as one field, and the words after it
    // are styles. The id -1 must survive as a negative number.
    ASSERT_TRUE(ParseDialogTemplate(QStringLiteral("size 100 50\n"
                                                   "# a comment\n"
                                                   "control EDIT 1001 7 8 150 12 \"a b\" "
                                                   "ES_AUTOHSCROLL WS_TABSTOP\n"
                                                   "control STATIC -1 0 0 10 10 \"\"\n"),
                                    &dialog));
    ASSERT_EQ(dialog.controls.size(), 2u);
    const DialogControlTemplate& edit = dialog.controls[0];
    EXPECT_EQ(edit.className, QStringLiteral("EDIT"));
    EXPECT_EQ(edit.id, 1001);
    EXPECT_EQ(edit.x, 7);
    EXPECT_EQ(edit.y, 8);
    EXPECT_EQ(edit.width, 150);
    EXPECT_EQ(edit.height, 12);
    EXPECT_EQ(edit.text, QStringLiteral("a b"));
    // The template has the word in capitals and the question is in small letters: style words are
    // compared without regard to case.
    EXPECT_TRUE(edit.HasStyle(u"es_autohscroll"));
    EXPECT_FALSE(edit.HasStyle(u"WS_DISABLED"));
    EXPECT_EQ(dialog.controls[1].id, -1);
}

TEST(DialogTemplate, RefusesWhatItDoesNotUnderstand) {
    // Apart from the missing and the empty size, each text begins with a valid size line, so the
    // refusal comes from the line after it. The short control line has three numbers after its id
    // where four are needed, and no text.
    const char* bad[] = {
        "",                                          // no size
        "size 0 10",                                 // empty dialog
        "size 10 10\nstyle WS_POPUP WS_BOGUS",       // unknown style
        "size 10 10\ncaption \"open",                // unterminated quote
        "size 10 10\ncontrol EDIT 1 0 0 10",         // short control line
        "size 10 10\ncontrol EDIT x 0 0 10 10 \"\"", // id not a number
        "size 10 10\nmenu 102",                      // unknown statement
        "size 10 10\nexstyle WS_EX_APPWINDOW",       // extended style the Windows build lacks
    };
    for (const char* text : bad) {
        DialogTemplate dialog;
        // Filled beforehand to show that a refused template leaves the caller's structure alone,
        // even when lines before the bad one were understood.
        dialog.caption = QStringLiteral("unchanged");
        EXPECT_FALSE(ParseDialogTemplate(QString::fromUtf8(text), &dialog)) << text;
        EXPECT_EQ(dialog.caption, QStringLiteral("unchanged")) << text;
    }
}

// A label just before a box or a button gives it its letter (Alt and the letter moves there), so
// every such label has one, and no two controls of a dialog share a letter.
TEST(DialogTemplate, EveryLabelledControlHasALetterOfItsOwn) {
    for (int id : {103, 105, 115, 118, 120, 130}) {
        DialogTemplate dialog;
        ASSERT_TRUE(LoadDialogTemplate(static_cast<WORD>(id), &dialog)) << id;
        QSet<QChar> letters;
        // The label directly before the current control, or null. It points into dialog.controls,
        // which must not change during the loop.
        const DialogControlTemplate* label = nullptr;
        for (const DialogControlTemplate& control : dialog.controls) {
            // A STATIC with SS_BITMAP shows a picture and has no text to take a letter from, so it
            // does not count as a label.
            const bool isLabel = control.className.compare(u"STATIC", Qt::CaseInsensitive) == 0 &&
                                 !control.HasStyle(u"SS_BITMAP");
            // Only a control that Tab can reach needs a letter. Of two labels in a row the second
            // one counts, being the nearer.
            if (label && !isLabel && control.HasStyle(u"WS_TABSTOP")) {
                const qsizetype mark = label->text.indexOf(u'&');
                // A mark at the very end names no letter and fails too: in a text of 4 characters
                // a mark at 3 gives 3 + 1 < 4, which is false.
                ASSERT_TRUE(mark >= 0 && mark + 1 < label->text.size())
                    << id << ": " << label->text.toStdString();
                // Made lower case because Alt and a letter ignores case: "&Size" and "&style"
                // would clash.
                const QChar letter = label->text[mark + 1].toLower();
                EXPECT_FALSE(letters.contains(letter)) << id << ": " << label->text.toStdString();
                letters.insert(letter);
            }
            // A label serves only the very next control; anything that is not a label clears it.
            label = isLabel ? &control : nullptr;
        }
    }
}
