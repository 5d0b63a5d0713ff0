/*
 * Answers the printing options from argv, where the first one in argument order wins and its
 * result is the exit status. The week option is looked for separately, in arguments already joined
 * into one string.
 */
#include "shell/program_options.h"
#include "about/web_link.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Usage =
    "usage: lumera [--this-week | --version | --help]\n"
    "\n"
    "Lumera opens on the article for this week's Torah portion, or on the article chosen last\n"
    "time. Any other argument is ignored.\n"
    "\n"
    "  --this-week  open on this week's article, also in the reader already running\n"
    "  --version    print the program's name and version, and exit\n"
    "  --help       print this text, and exit\n";

int Finish() {
    // Output is buffered, so a full disk may show only at this flush; its failure becomes exit
    // status 1.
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
    return -1;
}

bool AsksForThisWeek(const char* commandLine) {
    constexpr const char* Option = "--this-week";
    const std::size_t length = std::strlen(Option);
    // A null or empty command line skips the loop and gives false.
    for (const char* word = commandLine; word && *word;) {
        const char* end = std::strchr(word, ' ');
        const std::size_t size = end ? static_cast<std::size_t>(end - word) : std::strlen(word);
        // Comparing lengths first keeps "--this-weekly" from matching; two spaces in a row give a
        // word of size 0, which is passed over.
        if (size == length && std::strncmp(word, Option, length) == 0) {
            return true;
        }
        word = end ? end + 1 : nullptr;
    }
    return false;
}
