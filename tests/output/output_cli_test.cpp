// lumera-cli text and print, run as programs; the PDF is read back with pdftotext.
#include "product/product_info.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Long enough to run over a page break, which the page checks below depend on.
constexpr int LongestArticle = 49;

// Runs a program to its end, waiting up to a minute, and returns its standard output only; error
// output is not part of the result.
QByteArray RunProgram(const QString& program, const QStringList& arguments, int* status = nullptr) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    // A crash is reported as -1, so it can pass neither for success nor for an ordinary exit code.
    if (status) {
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    return process.readAllStandardOutput();
}

QByteArray ArticleText(int number) {
    return RunProgram(QStringLiteral(LUMERA_CLI),
                      {QStringLiteral("text"), QString::number(number)});
}

// Reduces a text to its words, so that the printed and the plain form of an article can be
// compared whatever their line breaks and spacing. Words made up solely of hyphens are dropped on
// both sides, which includes the dash in "Beraishis - Genesis".
QStringList Words(const QString& text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    static const QRegularExpression rule(QStringLiteral("^-+$"));
    QStringList words = text.split(space, Qt::SkipEmptyParts);
    words.removeIf([](const QString& word) { return rule.match(word).hasMatch(); });
    return words;
}

TEST(TextCommand, GivesTheClipboardFormWithLfLineEnds) {
    QByteArray text = ArticleText(1);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.startsWith("Beraishis - Genesis\n\n"));
    EXPECT_TRUE(text.endsWith("\n"));
    EXPECT_FALSE(text.contains('\r'));
    int status = 0;
    RunProgram(QStringLiteral(LUMERA_CLI), {QStringLiteral("text"), QStringLiteral("61")}, &status);
    // A refused article has to show in the exit status, where a calling script can see it.
    EXPECT_NE(status, 0);
}

TEST(PrintCommand, EveryPageHasHeaderFooterAndNumberAndTheWordsInOrder) {
    // The tool is not part of the program, so its absence skips the test and does not fail it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    QTemporaryDir folder;
    QString pdf = folder.filePath(QStringLiteral("out.pdf"));
    int status = 0;
    RunProgram(
        QStringLiteral(LUMERA_CLI),
        {QStringLiteral("print"), QString::number(LongestArticle), QStringLiteral("-o"), pdf},
        &status);
    ASSERT_EQ(status, 0);
    QString printed =
        QString::fromUtf8(RunProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    // pdftotext closes each page with a form feed; skipping empty parts drops the piece after the
    // last one.
    QStringList pages = printed.split(QChar(u'\f'), Qt::SkipEmptyParts);
    // With a single page the checks for repeated headers and numbers would prove little.
    ASSERT_GE(pages.size(), 2) << "the longest article takes more than a page";

    const QString copyright = QString::fromUtf16(ProductCopyright);
    QStringList body;
    for (int i = 0; i < pages.size(); ++i) {
        QString page = pages[i].trimmed();
        QString label = QStringLiteral("Page %1").arg(i + 1);
        EXPECT_TRUE(page.startsWith(QStringLiteral("BS\"D"))) << "page " << i + 1;
        EXPECT_TRUE(page.endsWith(label)) << "page " << i + 1;
        EXPECT_TRUE(page.contains(copyright)) << "page " << i + 1;
        page.remove(0, 4);
        page.chop(label.size());
        page.remove(copyright);
        body += Words(page);
    }
    // Comparing the joined words of all pages with the text command's output catches a word lost,
    // repeated or moved at a page break.
    EXPECT_EQ(body, Words(QString::fromUtf8(ArticleText(LongestArticle))));
}

// The title is the article's name, the portion line under its book's heading.
TEST(PrintCommand, ThePdfIsTitledWithTheArticlesName) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        GTEST_SKIP() << "pdfinfo is not installed";
    }
    QTemporaryDir folder;
    // Article 1 also carries a book heading, so it shows that the portion's name is preferred to
    // it.
    for (const int article : {11, 1}) {
        const QString pdf = folder.filePath(QStringLiteral("%1.pdf").arg(article));
        int status = 0;
        RunProgram(QStringLiteral(LUMERA_CLI),
                   {QStringLiteral("print"), QString::number(article), QStringLiteral("-o"), pdf},
                   &status);
        ASSERT_EQ(status, 0);
        const QString records = QString::fromUtf8(RunProgram(
            QStringLiteral(LUMERA_CLI), {QStringLiteral("records"), QString::number(article)}));
        // The multiline option lets the anchors match at each line of the output, and match
        // returns the first such record.
        static const QRegularExpression portion(QStringLiteral("^C1 00 (.*)$"),
                                                QRegularExpression::MultilineOption);
        const QString name = portion.match(records).captured(1);
        // An empty name would equal the empty capture of a missing title, and the comparison below
        // would pass wrongly.
        ASSERT_FALSE(name.isEmpty()) << article;
        const QString info = QString::fromUtf8(RunProgram(QStringLiteral("pdfinfo"), {pdf}));
        static const QRegularExpression title(QStringLiteral("^Title: +(.*)$"),
                                              QRegularExpression::MultilineOption);
        EXPECT_EQ(title.match(info).captured(1), name) << article << ": " << info.toStdString();
    }
}

TEST(PrintCommand, RefusesBadRequests) {
    QTemporaryDir folder;
    QString pdf = folder.filePath(QStringLiteral("out.pdf"));
    // Each request has one thing wrong: no output file, article 0, three margins in place of four,
    // a negative margin, and a folder that does not exist.
    const QStringList requests[] = {
        {QStringLiteral("print"), QStringLiteral("1")},
        {QStringLiteral("print"), QStringLiteral("0"), QStringLiteral("-o"), pdf},
        {QStringLiteral("print"), QStringLiteral("1"), QStringLiteral("-o"), pdf,
         QStringLiteral("--margins"), QStringLiteral("1,2,3")},
        {QStringLiteral("print"), QStringLiteral("1"), QStringLiteral("-o"), pdf,
         QStringLiteral("--margins"), QStringLiteral("1,2,3,-4")},
        {QStringLiteral("print"), QStringLiteral("1"), QStringLiteral("-o"),
         folder.filePath(QStringLiteral("missing/out.pdf"))},
    };
    for (const QStringList& request : requests) {
        int status = 0;
        RunProgram(QStringLiteral(LUMERA_CLI), request, &status);
        // The message repeats the arguments, since the loop alone would not tell which request was
        // accepted.
        EXPECT_NE(status, 0) << request.join(u' ').toStdString();
    }
}

} // namespace
