// lumera-cli version (and --version): the program's name and version, as `lumera --version`
// gives them.
#include "cli/command.h"
#include "shell/program_options.h"

namespace {

int RunVersion(int argc, char**) {
    return argc == 1 ? PrintProgramVersion() : 1;
}

const CliCommandRegistration registration({"version", "", RunVersion});

} // namespace
