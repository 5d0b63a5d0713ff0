// --version and --help of both programs, and the report of an article number out of range, run
// as programs: they answer on standard output and end without a window.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

namespace {

// What a run left behind: the exit code, or -1 when the program did not end normally, and both
// output streams kept apart.
struct Finished {
    int status;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end, with a limit of thirty seconds, and collects what it wrote.
Finished RunProgram(const char* program, const QStringList& arguments) {
    QProcess process;
    // No display at all: an answer of the reader's that tried to open a window would fail here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The contents are compared, not the pointers. The reader is told to use xcb, which needs a
    // display, because a platform inherited from the test run, such as offscreen, would let a
    // window open unnoticed. The other program gets no platform setting at all.
    if (QByteArray(program) == LUMERA_PROGRAM) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    } else {
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    }
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(program), arguments);
    process.waitForFinished(30000);
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {status, process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(ProgramOptions, VersionAndHelpAnswerOnStandardOutput) {
    // The -geometry case puts another option and its value first, so --version must be found
    // anywhere on the line and not only as the first argument.
    const struct {
        const char* program;
        QStringList arguments;
        const char* begins;
    } cases[] = {
        {LUMERA_PROGRAM, {"--version"}, "Lumera 1.84a\n"},
        {LUMERA_PROGRAM, {"-geometry", "10x10", "--version"}, "Lumera 1.84a\n"},
        {LUMERA_PROGRAM, {"--help"}, "usage: lumera"},
        {LUMERA_CLI, {"--version"}, "Lumera 1.84a\n"},
        {LUMERA_CLI, {"version"}, "Lumera 1.84a\n"},
        {LUMERA_CLI, {"--help"}, "usage: lumera-cli"},
    };
    for (const auto& c : cases) {
        const Finished run = RunProgram(c.program, c.arguments);
        const std::string what = std::string(c.program) + " " + c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, 0) << what;
        EXPECT_TRUE(run.out.startsWith(c.begins)) << what << ": " << run.out.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << what << ": " << run.err.toStdString();
    }
    // The cases above compare only the beginning; this one shows that nothing follows the version
    // line.
    EXPECT_EQ(RunProgram(LUMERA_PROGRAM, {"--version"}).out, "Lumera 1.84a\n");
}

TEST(ProgramOptions, AnArticleNumberOutOfRangeIsNamed) {
    for (const char* command : {"text", "render", "print"}) {
        // 0 and 61 lie just outside the range and x is no number at all. The message repeats the
        // argument as it was typed, so x gives "no article x (1-60)".
        for (const char* number : {"0", "61", "x"}) {
            const Finished run = RunProgram(LUMERA_CLI, {command, number});
            EXPECT_NE(run.status, 0) << command << " " << number;
            EXPECT_TRUE(run.err.contains(QByteArray("no article ") + number + " (1-60)"))
                << command << " " << number << ": " << run.err.toStdString();
        }
    }
}

} // namespace
