// lumera-cli search, run as a script runs it.
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The exit code and the non-empty lines of standard output; the line break after the last match
// adds no entry.
struct CliRun {
    int exitCode;
    QStringList lines;
};

CliRun Search(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LUMERA_CLI), QStringList{QStringLiteral("search")} + arguments);
    process.waitForFinished(30000);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    return {process.exitCode(), out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
}

// Each line has three fields parted by tabs: the article, the offset of the match in it, and the
// text around it. Within an article the offsets must strictly rise, so a match listed twice fails;
// on moving to a later article the offset may start low again.
TEST(CliSearch, EveryMatchInVisitingOrderWithItsContext) {
    const CliRun run = Search({QStringLiteral("noach")});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GE(run.lines.size(), 3);
    int lastArticle = 0, lastOffset = 0;
    bool headingSeen = false;
    for (const QString& line : run.lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        const int article = fields[0].toInt(), offset = fields[1].toInt();
        EXPECT_TRUE(article > lastArticle || (article == lastArticle && offset > lastOffset))
            << "from article 1 on, each article's matches in text order";
        EXPECT_TRUE(fields[2].contains(QStringLiteral("noach"), Qt::CaseInsensitive));
        // The context must be exactly "Noach", so a heading's context may not run on into the text
        // that follows it.
        headingSeen |= article == 2 && fields[2] == QStringLiteral("Noach");
        lastArticle = article;
        lastOffset = offset;
    }
    EXPECT_EQ(run.lines.front().split(QLatin1Char('\t'))[0], QStringLiteral("1"));
    EXPECT_TRUE(headingSeen) << "the portion name of article 2 is a match of its own";
}

// Finding nothing is a success with no output. "noach" in small letters appears in no article, and
// "café" is within Latin-1, so it is searched for and not refused.
TEST(CliSearch, MatchCaseAndTextsFoundNowhereGiveNoLines) {
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("noach"), QStringLiteral("--match-case")},
          QStringList{QStringLiteral("caf\u00e9")}}) {
        const CliRun run = Search(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.lines.isEmpty()) << arguments.join(' ').toStdString();
    }
}

// Refused are no text, an empty text, 34 characters and an option that is not known. The 33
// characters at the end are the longest text accepted, and they exit with 0 whether or not they
// are found.
TEST(CliSearch, RefusesWhatTheSearchBoxWouldNotHold) {
    for (const QStringList& arguments :
         {QStringList{}, QStringList{QString()}, QStringList{QString(34, QLatin1Char('a'))},
          QStringList{QStringLiteral("noach"), QStringLiteral("--matchcase")}}) {
        EXPECT_EQ(Search(arguments).exitCode, 1) << arguments.join(' ').toStdString();
    }
    EXPECT_EQ(Search({QString(33, QLatin1Char('a'))}).exitCode, 0) << "33 characters are taken";
}

// A character beyond Latin-1 is in no article: the text is refused with the Search dialog's
// reason, alone or among others, rather than cut at it or taken for its low byte.
TEST(CliSearch, RefusesACharacterNoArticleHolds) {
    // Each text would slip through in its own way. Cut at U+0100, the second would become a search
    // for "a"; the low byte of U+0147 is 0x47, the letter G, so the third would turn into
    // "Genesis".
    for (const QString& text :
         {QStringLiteral("\u0100"), QStringLiteral("a\u0100b"), QStringLiteral("\u0147enesis")}) {
        // Started here and not through Search, because Search does not return standard error,
        // where the reason must appear.
        QProcess process;
        process.start(QStringLiteral(LUMERA_CLI), {QStringLiteral("search"), text});
        process.waitForFinished(30000);
        EXPECT_EQ(process.exitCode(), 1) << text.toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty()) << text.toStdString();
        EXPECT_TRUE(
            QString::fromUtf8(process.readAllStandardError()).contains(QStringLiteral("Latin-1")))
            << text.toStdString();
    }
}

} // namespace
