// lumera-cli run as a program where it must fail: every failure gives a non-zero status and a line
// saying what went wrong, and leaves no file of what could not be written whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {

// The exit code, or -1 when the program was ended by a signal, with all it wrote to standard
// error. Since -1 is also non-zero, a test that only wants a failure needs the check of the
// message to tell a refusal from a crash.
struct Outcome {
    int status;
    QByteArray error;
};

// `fileLimit` bytes, when not 0, is the most any file of the process may grow to: a disk that
// fills up while the command writes.
Outcome RunCli(const QStringList& arguments, const QString& output = {}, rlim_t fileLimit = 0) {
    QProcess process;
    if (!output.isEmpty()) {
        process.setStandardOutputFile(output);
    }
    // Runs in the child between fork and exec, so the limit binds lumera-cli and not the test
    // program.
    process.setChildProcessModifier([fileLimit] {
        if (fileLimit > 0) {
            // By default SIGXFSZ kills a process that writes past its limit. An ignored signal
            // stays ignored across exec, so the write fails with an error instead and the command
            // has to report it.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{fileLimit, fileLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
    });
    process.start(QStringLiteral(LUMERA_CLI), arguments);
    process.waitForFinished(60000);
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {status, process.readAllStandardError()};
}

// 65537 and -65535 both become 1 when cut to 16 bits, so they must be refused before they are
// narrowed or article 1 would be shown. 32767 lies close to the accepted 31767.
TEST(CliFailures, NumbersThatNameNoArticleAreRefused) {
    const struct {
        QStringList arguments;
        const char* said;
    } cases[] = {
        {{"records", "65537"}, "65537 is not an article number (1 to 60, or 31767)"},
        {{"resource", "65537"}, "65537 is not an article number (1 to 60, or 31767)"},
        {{"records", "-65535"}, "-65535 is not an article number"},
        {{"resource", "32767"}, "32767 is not an article number"},
        {{"text", "999"}, "no article 999 (1-60)"},
        {{"text", "0"}, "no article 0 (1-60)"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunCli(c.arguments);
        EXPECT_NE(run.status, 0) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.error.contains(c.said)) << run.error.constData();
    }
}

// Too many arguments, too few, or values that cannot be used: the message must contain
// "lumera-cli" and the command's name. The last two cases give render everything it needs, so only
// the width of 8193 or the height of 16384 can be the reason.
TEST(CliFailures, ArgumentsACommandDoesNotTakeAreNamedAsTheFault) {
    const QStringList cases[] = {
        {"version", "extra"},
        {"list", "extra"},
        {"text"},
        {"records", "1", "2"},
        {"search"},
        {"week", "x"},
        {"year"},
        {"print", "1"},
        {"render", "1"},
        {"render", "1", "--width", "8193", "--height", "10", "-o", "/dev/null"},
        {"render", "1", "--width", "10", "--height", "16384", "-o", "/dev/null"},
    };
    for (const QStringList& arguments : cases) {
        const Outcome run = RunCli(arguments);
        EXPECT_NE(run.status, 0) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.error.contains("lumera-cli " + arguments[0].toUtf8()))
            << arguments.join(u' ').toStdString() << ": " << run.error.constData();
    }
}

// Each refused run must leave no PDF behind. The run at the end uses the same article and path
// with smaller margins and succeeds, which shows that the margins alone caused the refusals.
TEST(CliFailures, MarginsThatLeaveNoRoomForTheTextWriteNothing) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
    for (const char* margins : {"5000,5000,5000,5000", "0,0,20000,0", "4000,1000,4000,1000"}) {
        const Outcome run = RunCli({"print", "12", "-o", pdf, "--margins", margins});
        EXPECT_NE(run.status, 0) << margins;
        EXPECT_TRUE(run.error.contains("margins")) << run.error.constData();
        EXPECT_FALSE(QFile::exists(pdf)) << margins;
    }
    EXPECT_EQ(RunCli({"print", "12", "-o", pdf, "--margins", "1000,1000,1000,1000"}).status, 0);
}

// Every write to /dev/full fails as on a full disk. Output as short as the version can sit in a
// buffer until it is flushed, so a command must also notice an error that comes only at the end.
TEST(CliFailures, OutputThatCannotBeWrittenIsAFailure) {
    const QStringList commands[] = {
        {"text", "1"}, {"records", "1"},  {"records", "31767"},   {"resource", "1"},
        {"list"},      {"search", "the"}, {"week", "2006-06-10"}, {"year", "5767"},
        {"--help"},    {"version"},
    };
    for (const QStringList& arguments : commands) {
        const Outcome run = RunCli(arguments, QStringLiteral("/dev/full"));
        EXPECT_NE(run.status, 0) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.error.contains("cannot write")) << run.error.constData();
    }
}

// A file is written whole or not at all, and one there before stays as it was.
TEST(CliFailures, AFileThatCannotBeWrittenWholeIsNotLeft) {
    QTemporaryDir folder;
    const struct {
        QStringList arguments;
        QString file;
    } cases[] = {
        {{"print", "49", "-o"}, folder.filePath(QStringLiteral("out.pdf"))},
        {{"render", "1", "--width", "1500", "--height", "1500", "-o"},
         folder.filePath(QStringLiteral("out.png"))},
    };
    // The file holds "old" before the command runs and must still hold it afterwards, so the
    // output may not be written straight over it.
    for (const auto& c : cases) {
        QFile old(c.file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // The limit of 20000 bytes applies to each file the process writes. Both outputs have to
        // be larger than that, or the command would succeed and the test would fail.
        const Outcome run = RunCli(c.arguments + QStringList{c.file}, {}, 20000);
        EXPECT_NE(run.status, 0) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.error.contains("cannot write")) << run.error.constData();
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old");
        old.close();
        // Both cases share the folder and the first one's file stays in it: one file is expected
        // after the PDF case and two after the PNG case. A partial file left under another name
        // would raise the count.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1 + (&c - cases))
            << "nothing left beside it";
        // Here the output is a device and not a regular file; it takes no data, so the command
        // must fail as well.
        const Outcome device = RunCli(c.arguments + QStringList{QStringLiteral("/dev/full")});
        EXPECT_NE(device.status, 0) << "/dev/full";
    }
}

} // namespace
