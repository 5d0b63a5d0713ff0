// lumera-cli: answers a reader's or a script's questions with the program's own code.
#include "cli/cli_session.h"
#include "cli/command.h"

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

// What a command printed is only out once the stream is flushed and closed without an error (a
// full disk, a closed pipe).
int FinishOutput(const char* command, int status) {
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (std::fclose(stdout) != 0 || !written) {
        std::fprintf(stderr, "lumera-cli %s: cannot write the output\n", command);
        return 1;
    }
    return status;
}

const CliCommand* FindCommand(const char* name) {
    for (const CliCommand& command : Commands()) {
        if (std::strcmp(name, command.name) == 0) {
            return &command;
        }
    }
    return nullptr;
}

} // namespace

CliCommandRegistration::CliCommandRegistration(const CliCommand& command) {
    Commands().push_back(command);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        return PrintUsage(stderr);
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "help") == 0) {
        return FinishOutput("help", PrintUsage(stdout));
    }
    const CliCommand* command =
        FindCommand(std::strcmp(argv[1], "--version") == 0 ? "version" : argv[1]);
    if (!command) {
        std::fprintf(stderr, "lumera-cli: unknown command '%s'\n", argv[1]);
        return PrintUsage(stderr);
    }
    CliSession session(*command, argc, argv);
    return FinishOutput(command->name, command->run(argc - 1, argv + 1));
}
