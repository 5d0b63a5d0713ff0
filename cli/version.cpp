// lumera-cli version (and --version): the program's name and version, as `lumera --version`
// gives them.
#include "cli/command.h"
#include "shell/program_options.h"

#include <cstdio>

namespace {

int RunVersion(int argc, char**) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: lumera-cli version\n");
        return 1;
    }
    return PrintProgramVersion();
}

const CliCommandRegistration registration({"version", "", RunVersion});

} // namespace
