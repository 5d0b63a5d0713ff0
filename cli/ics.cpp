// lumera-cli ics HEBREW_YEAR [--israel | --diaspora] [-o FILE]: the year's readings as an
// iCalendar file, the very bytes File > Export Readings writes.
#include "archive/article_titles.h"
#include "cli/command.h"
#include "cli/text_codec.h"
#include "cli/week_line.h"
#include "output/calendar_file.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Usage = "HEBREW_YEAR [--israel | --diaspora] [-o FILE]";

// Both optionals stay empty until their argument is seen, which lets ParseArguments tell a first
// year or schedule flag from a repeated one.
struct IcsRequest {
    std::optional<bool> israel;
    std::optional<std::int32_t> year;
    const char* output = nullptr;
};

bool ParseArguments(int argc, char** argv, IcsRequest* request) {
    for (int i = 1; i < argc; ++i) {
        std::int32_t year = 0;
        // Once a schedule is chosen this test is skipped, so a second flag falls through to the
        // year test below.
        if (!request->israel.has_value() && ParseScheduleFlag(argv[i], &request->israel)) {
            continue;
        }
        // The option counts only when a non-empty file name follows and no file has been taken
        // yet. Otherwise "-o" itself goes on to the year test. Stepping i inside the branch keeps
        // the name from being read as a year.
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc && !request->output &&
            argv[i + 1][0] != 0) {
            request->output = argv[++i];
            continue;
        }
        if (request->year.has_value() || !ParseHebrewYear(argv[i], &year)) {
            std::fprintf(stderr,
                         "lumera-cli ics: '%s' is not understood\nusage: lumera-cli ics %s\n",
                         argv[i], Usage);
            return false;
        }
        request->year = year;
    }
    if (!request->year.has_value()) {
        std::fprintf(stderr, "lumera-cli ics: which Hebrew year? (for example 5767)\n");
        return false;
    }
    return true;
}

int RunIcs(int argc, char** argv) {
    IcsRequest request;
    if (!ParseArguments(argc, argv, &request)) {
        return 1;
    }
    // Checked before the two outputs part, so a file and standard output accept the same years.
    if (!IsListedHebrewYear(*request.year)) {
        std::fprintf(stderr, "lumera-cli ics: %d is not wholly within 1800-01-01 to 2999-12-31\n",
                     *request.year);
        return 1;
    }
    // The optional is passed on still empty when neither flag was given, leaving ChosenSchedule to
    // settle that case.
    const bool israel = ChosenSchedule(request.israel);
    if (request.output) {
        // The converted path needs a name of its own, because the call below receives a pointer
        // into it.
        const std::u16string path = Utf16FromArgument(request.output);
        if (!WriteReadingsCalendar(*request.year, israel,
                                   reinterpret_cast<const WCHAR*>(path.c_str()))) {
            std::fprintf(stderr, "lumera-cli ics: cannot write %s\n", request.output);
            return 1;
        }
        return 0;
    }
    YearReadings year;
    ListYearReadings(*request.year, israel, &year);
    const std::string text = ReadingsCalendarText(year, LoadArticleTitles());
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0; // the output is checked once the command is done
}

const CliCommandRegistration registration({"ics", Usage, RunIcs});

} // namespace
