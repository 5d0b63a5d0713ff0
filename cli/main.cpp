// lumera-cli: answers a reader's or a script's questions with the program's own code.
#include "cli/command.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::vector<CliCommand>& Commands() {
    static std::vector<CliCommand> commands;
    return commands;
}

int PrintUsage(FILE* out) {
    std::fprintf(out, "usage: lumera-cli COMMAND [ARGUMENTS]\n\ncommands:\n");
    for (const CliCommand& command : Commands()) {
        std::fprintf(out, "  %s %s\n", command.name, command.usage);
    }
    return out == stdout ? 0 : 1;
}

} // namespace

CliCommandRegistration::CliCommandRegistration(const CliCommand& command) {
    Commands().push_back(command);
}

int main(int argc, char** argv) {
    // A core application only: there is no window system here, so message boxes go to stderr.
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        return PrintUsage(stderr);
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "help") == 0) {
        return PrintUsage(stdout);
    }
    for (const CliCommand& command : Commands()) {
        if (std::strcmp(argv[1], command.name) == 0) {
            return command.run(argc - 1, argv + 1);
        }
    }
    std::fprintf(stderr, "lumera-cli: unknown command '%s'\n", argv[1]);
    return PrintUsage(stderr);
}
