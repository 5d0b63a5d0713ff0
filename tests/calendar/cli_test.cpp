// lumera-cli week and year, run as a reader or a script runs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

// What the program wrote to standard output and its exit code, or -1 when it did not exit
// normally.
struct CliRun {
    std::string output;
    int status;
};

// Outside Israel unless told, and with no stored settings, whatever this machine's own are. With
// `clock`, the clock reads that many seconds since 1970.
CliRun RunCli(const std::string& arguments, const std::string& zone = "UTC",
              const std::string& clock = {}) {
    // The library and the clock value are set only when a clock is given; otherwise the program
    // reads the real time.
    const std::string fixedClock =
        clock.empty() ? std::string()
                      : " LD_PRELOAD=" LUMERA_TEST_CLOCK_LIBRARY " LUMERA_TEST_CLOCK=" + clock;
    // The variables are set for the child alone. The arguments reach the shell unquoted, so one
    // string can carry several, and error text is dropped, so the output holds standard output
    // only.
    const std::string command = "env TZ=" + zone + " XDG_CONFIG_HOME=/nonexistent" + fixedClock +
                                " " + std::string(LUMERA_CLI) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    CliRun run{"", -1};
    char buffer[4096];
    std::size_t count = 0;
    // Reads to the end before closing, since closing early could end a child that is still writing
    // with a broken pipe.
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.output.append(buffer, count);
    }
    const int status = pclose(pipe);
    // pclose gives a wait status, from which the exit code has to be unpacked.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CalendarCommands, WeekGivesTheSaturdayItsHebrewDateAndArticle) {
    // A day moves on to the Saturday that ends its week: Tuesday 2007-07-03 gives 2007-07-07,
    // while 2006-06-10 is a Saturday and stays.
    const struct {
        const char* arguments;
        const char* line;
    } cases[] = {
        {"week 2007-07-03", "2007-07-07\t21 Tammuz 5767\t46\tPinchas\n"},
        {"week 2007-07-08 --diaspora", "2007-07-14\t28 Tammuz 5767\t47\tMatos-Masai\n"},
        {"week --israel 2006-06-10", "2006-06-10\t14 Sivan 5766\t40\tBehaalosecha\n"},
        {"week 2008-03-04", "2008-03-08\t1 Adar II 5768\t23\tPekudei\n"},
        {"week 2008-02-05", "2008-02-09\t3 Adar I 5768\t19\tTrumah\n"},
        {"week 2006-10-08", "2006-10-14\t22 Tishrei 5767\t59\tV'zos Habrucho\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments;
        EXPECT_EQ(run.output, c.line) << c.arguments;
    }
}

TEST(CalendarCommands, YearListsEverySaturday) {
    const CliRun run = RunCli("year 5767");
    EXPECT_EQ(run.status, 0);
    std::size_t lines = 0;
    for (char c : run.output) {
        lines += c == '\n' ? 1 : 0;
    }
    // This common year starts on a Saturday, so its Saturdays are days 0, 7 and so on to 350,
    // which makes 51.
    EXPECT_EQ(lines, 51u);
    // If there is no newline, the position wraps to 0 and the empty string fails the comparison.
    EXPECT_EQ(run.output.substr(0, run.output.find('\n') + 1),
              "2006-09-23\t1 Tishrei 5767\t58\tHa-azinu\n");
}

TEST(CalendarCommands, RefusesMalformedAndOutOfRangeInput) {
    // Dates are taken from 1800-01-01 to 2999-12-31. Hebrew years 5560 and 6760 each lie partly
    // outside that range, so 5561 and 6759 are the first and last accepted.
    for (const char* arguments :
         {"week 2007-7-3", "week 2007-02-29", "week 1799-12-31", "week 3000-01-01",
          "week 2007-07-03 2007-07-04", "week --israel --diaspora", "week tomorrow", "year",
          "year 5560", "year 6760", "year 57a7", "year 5767 5768", "year -5767"}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_EQ(run.output, "") << arguments;
    }
    EXPECT_EQ(RunCli("week 1800-01-01").status, 0);
    EXPECT_EQ(RunCli("week 2999-12-31").status, 0);
    EXPECT_EQ(RunCli("year 5561").status, 0);
    EXPECT_EQ(RunCli("year 6759").status, 0);
    EXPECT_EQ(RunCli("week").status, 0);
}

// Today is held to the same days as a date that is given, and answered as that date would be.
TEST(CalendarCommands, TodayIsCheckedLikeAGivenDate) {
    // The clocks are seconds in UTC; 1183464000 is noon on 2007-07-03. Both runs are compared with
    // each other, so days out of range must be refused alike.
    const struct {
        const char* clock;
        const char* date;
    } cases[] = {
        {"253383854400", "9999-06-01"}, {"-11676052800", "1600-01-01"},
        {"-5364705600", "1799-12-31"},  {"32503636800", "2999-12-31"},
        {"1183464000", "2007-07-03"},
    };
    for (const auto& c : cases) {
        const CliRun today = RunCli("week", "UTC", c.clock);
        const CliRun given = RunCli(std::string("week ") + c.date);
        EXPECT_EQ(today.status, given.status) << c.date;
        EXPECT_EQ(today.output, given.output) << c.date;
    }
}

// Whatever name the system's zone goes by, Israel's zone gives Israel's schedule.
TEST(CalendarCommands, EveryNameOfIsraelsZoneGivesIsraelsSchedule) {
    for (const char* zone : {"Asia/Jerusalem", "Asia/Tel_Aviv", "Israel", ":Asia/Tel_Aviv",
                             "/usr/share/zoneinfo/Asia/Tel_Aviv"}) {
        // No option is given, so the zone alone must choose. The Saturday before, 7 Sivan, is a
        // festival only outside Israel, so the two schedules differ on this date.
        EXPECT_EQ(RunCli("week 2006-06-10", zone).output,
                  "2006-06-10\t14 Sivan 5766\t40\tBehaalosecha\n")
            << zone;
    }
}

} // namespace
