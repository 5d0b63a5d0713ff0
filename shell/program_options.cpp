/*
 * Looks through the arguments for two options, prints the answer to standard output and gives an
 * exit status. The first option found decides; later arguments are not looked at.
 */
#include "shell/program_options.h"
#include "about/web_link.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Usage =
    "usage: lumera [--version | --help]\n"
    "\n"
    "Lumera opens on the article for this week's Torah portion, or on the article chosen last\n"
    "time. Any other argument is ignored.\n"
    "\n"
    "  --version  print the program's name and version, and exit\n"
    "  --help     print this text, and exit\n";

int Finish() {
    // Output may still be buffered, so a failed write can first show at this flush.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int PrintProgramVersion() {
    std::fputs("Lumera ", stdout);
    for (const char16_t* unit = ProgramVersion; *unit != 0; ++unit) {
        std::fputc(static_cast<char>(*unit), stdout); // the version is plain ASCII
    }
    std::fputc('\n', stdout);
    return Finish();
}

int AnswerProgramOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            return PrintProgramVersion();
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(Usage, stdout);
            return Finish();
        }
    }
    // Cannot be mistaken for an exit status here, as Finish gives only 0 or 1.
    return -1;
}
