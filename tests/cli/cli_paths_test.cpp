// lumera-cli writes its output under the name it was given, byte for byte, also when that name
// is not valid UTF-8.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Uses fork and execv because QProcess takes its arguments as QString, in which a byte that is not
// valid UTF-8 may not survive. argv points into the byte arrays of this function's own copy, so
// that copy must stay unchanged until the child has started the program.
int RunCli(std::vector<QByteArray> arguments) {
    arguments.insert(arguments.begin(), LUMERA_CLI);
    std::vector<char*> argv;
    for (QByteArray& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execv(LUMERA_CLI, argv.data());
        // Reached only when execv fails. _exit ends the child at once, so it neither runs the
        // parent's exit handlers nor goes on with the tests as a second process.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Names come back as raw bytes, in the order the folder gives them. Those starting with a dot are
// left out, which drops "." and "..", and a folder that cannot be opened gives an empty list.
std::vector<QByteArray> FolderEntries(const QByteArray& folder) {
    std::vector<QByteArray> names;
    if (DIR* listing = opendir(folder.constData())) {
        while (const dirent* entry = readdir(listing)) {
            if (entry->d_name[0] != '.') {
                names.emplace_back(entry->d_name);
            }
        }
        closedir(listing);
    }
    return names;
}

// 0xe9 and 0xe0 are accented letters in Latin-1 but not valid UTF-8 where they stand here. The
// folder's name has them too, so the whole path must pass through unchanged.
TEST(CliPaths, AnOutputNameThatIsNotUtf8IsWrittenAsGiven) {
    const struct {
        const char* command;
        QByteArray name;
        std::vector<QByteArray> options;
    } cases[] = {
        {"render", "caf\xe9.png", {"--width", "200", "--height", "100"}},
        {"print", "caf\xe9.pdf", {}},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        const QByteArray inner = folder.path().toUtf8() + "/d\xe9j\xe0";
        ASSERT_EQ(mkdir(inner.constData(), 0700), 0);
        std::vector<QByteArray> arguments = {c.command, "3"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.insert(arguments.end(), {"-o", inner + "/" + c.name});
        EXPECT_EQ(RunCli(arguments), 0) << c.command;
        EXPECT_EQ(FolderEntries(inner), std::vector<QByteArray>{c.name}) << c.command;
        struct stat status {};
        ASSERT_EQ(stat((inner + "/" + c.name).constData(), &status), 0) << c.command;
        EXPECT_GT(status.st_size, 0) << c.command;
        // Removed by the same raw names, which leaves QTemporaryDir only its own empty folder to
        // delete.
        unlink((inner + "/" + c.name).constData());
        rmdir(inner.constData());
    }
}

} // namespace
