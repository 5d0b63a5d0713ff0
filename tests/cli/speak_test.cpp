// lumera-cli speak: the article spoken into a WAV file that sox finds long and loud enough, and
// input refused as the other subcommands refuse it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The status is the program's exit code, or -1 after a crash, so a crash cannot pass for the 0 of
// success. The error is what it wrote on standard error.
struct Outcome {
    int status;
    QByteArray error;
};

Outcome RunCli(const QStringList& arguments) {
    QProcess process;
    // The arguments go over as a list with no shell between, so the empty string of one refused
    // case arrives as an argument of its own.
    process.start(QStringLiteral(LUMERA_CLI), QStringList{QStringLiteral("speak")} + arguments);
    process.waitForFinished(120000);
    // Qt gives a meaningful exit code only after a normal exit.
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {status, process.readAllStandardError()};
}

// sox's "stat" figure of that name for the file.
double SoxFigure(const QString& file, const char* name) {
    QProcess sox;
    // With "-n" sox writes no sound; "stat" prints its figures on standard error, which is why
    // that stream is read below.
    sox.start(QStringLiteral("sox"), {file, QStringLiteral("-n"), QStringLiteral("stat")});
    sox.waitForFinished(60000);
    const QString said = QString::fromLocal8Bit(sox.readAllStandardError());
    // The name becomes part of the pattern, so callers escape its parentheses and write \s+ where
    // sox pads with spaces.
    const QRegularExpression line(QStringLiteral("%1:\\s*([-0-9.]+)").arg(QLatin1String(name)));
    const QRegularExpressionMatch match = line.match(said);
    // A missing figure gives -1, which fails the lower bounds of 120 and 0.03; the upper bound of
    // 900 alone would accept it.
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

TEST(CliSpeak, WritesTheArticleSpoken) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("five.wav"));
    const Outcome run = RunCli({QStringLiteral("5"), QStringLiteral("-o"), file});
    ASSERT_EQ(run.status, 0) << run.error.constData();
    // Article 5 has some 3,800 characters: several minutes of speech with its pauses.
    EXPECT_GT(SoxFigure(file, "Length \\(seconds\\)"), 120);
    EXPECT_LT(SoxFigure(file, "Length \\(seconds\\)"), 900);
    EXPECT_GT(SoxFigure(file, "RMS\\s+amplitude"), 0.03) << "speech, not silence";
}

TEST(CliSpeak, RefusesBadInput) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("out.wav"));
    // The missing folder makes the opening fail, while /dev/full opens and then fails on writing,
    // so both ways to "cannot write" are tried.
    const struct {
        QStringList arguments;
        const char* said;
    } cases[] = {
        {{"999", "-o", file}, "no article 999"},
        {{"x", "-o", file}, "usage: lumera-cli speak"},
        {{"5"}, "usage: lumera-cli speak"},
        {{"5", "-o"}, "usage: lumera-cli speak"},
        {{"5", "-o", ""}, "usage: lumera-cli speak"},
        {{"5", "--rate", "2", "-o", file}, "usage: lumera-cli speak"},
        {{"5", "-o", folder.filePath(QStringLiteral("missing/out.wav"))}, "cannot write"},
        {{"5", "-o", QStringLiteral("/dev/full")}, "cannot write"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunCli(c.arguments);
        EXPECT_NE(run.status, 0) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.error.contains(c.said)) << run.error.constData();
    }
    // The cases share one folder, so one look after the loop covers them all.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "no file is left";
}

} // namespace
