/*
 * Checks what CopyArticleText leaves on the clipboard when it replaces the contents and, with its
 * second argument true, when it appends to them. Each test starts with a two-record article in the
 * view and "Before" on the clipboard, and reads the outcome back through Qt. Where there is no
 * article, no memory or no access to the clipboard, "Before" has to survive.
 */
#include "output/copy_article.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/allocation.h"
#include "platform/system/clipboard.h"
#include "tests/support/article_records.h"
#include "view/reader_view.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

QString ClipboardText() {
    return QGuiApplication::clipboard()->text();
}

QString QtText(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

class CopyArticle : public testing::Test {
  protected:
    void SetUp() override {
        view.Text = MakeArticle({{0xCC, 0, "Vayeira"}, {0x81, 0, "Avraham sits."}});
        QGuiApplication::clipboard()->setText(QStringLiteral("Before"));
    }
    void TearDown() override {
        FreeMemory(view.Text);
        // Lifts a limit set by FailAllocationsAfter, which would otherwise carry over into later
        // tests.
        AllowAllAllocations();
    }

    // As an X11 clipboard holds text: LF line ends.
    const std::string article = "Vayeira\n\nAvraham sits.\n\n";
    ReaderView view{};
};

TEST_F(CopyArticle, CopyReplacesTheClipboard) {
    CopyArticleText(&view, false);
    EXPECT_EQ(ClipboardText(), QtText(article));
}

TEST_F(CopyArticle, AppendTwiceGathersTwoCopiesAfterTheOldText) {
    CopyArticleText(&view, true);
    CopyArticleText(&view, true);
    EXPECT_EQ(ClipboardText(), QtText("Before" + article + article));
}

TEST_F(CopyArticle, AppendKeepsTheLineEndsOfTheOldText) {
    for (QString old : {QStringLiteral("one\ntwo\n"), QStringLiteral("one\r\ntwo\n"),
                        QStringLiteral("lone\rreturn\n")}) {
        QGuiApplication::clipboard()->setText(old);
        CopyArticleText(&view, true);
        // Only CR LF pairs become LF; the lone CR in the third text stays. The loop variable is a
        // copy because replace changes it in place.
        EXPECT_EQ(ClipboardText(),
                  old.replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + QtText(article));
    }
}

TEST_F(CopyArticle, AppendOntoAPictureIsACopy) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    // Makes sure the picture offers no text, so that append really has nothing to add to.
    ASSERT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());
    CopyArticleText(&view, true);
    EXPECT_EQ(ClipboardText(), QtText(article));
}

TEST_F(CopyArticle, NothingHappensWithoutAnArticleOrAView) {
    ReaderView empty{};
    CopyArticleText(&empty, false);
    CopyArticleText(nullptr, true);
    EXPECT_EQ(ClipboardText(), QStringLiteral("Before"));
}

TEST_F(CopyArticle, ClipboardKeepsItsTextWhenTheBlockCannotBeMade) {
    // The second allocation, for the clipboard's block, fails. The old text survives only if the
    // clipboard is not emptied before that block exists.
    FailAllocationsAfter(1); // the conversion buffer, and no more
    CopyArticleText(&view, false);
    AllowAllAllocations();
    EXPECT_EQ(ClipboardText(), QStringLiteral("Before"));
}

TEST_F(CopyArticle, BusyClipboardIsLeftAsItWas) {
    // While the test holds the clipboard open, the copy cannot open it.
    ASSERT_TRUE(OpenClipboard(nullptr));
    CopyArticleText(&view, true);
    CloseClipboard();
    EXPECT_EQ(ClipboardText(), QStringLiteral("Before"));
}

} // namespace
