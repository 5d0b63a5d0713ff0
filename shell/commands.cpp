/*
 * Carries a WM_COMMAND identifier to the action the main window takes for it. DispatchCommand
 * looks the identifier up in the constant table Commands and calls the function of the matching
 * row with the window. The small functions before the table give calls into other modules that one
 * signature, filling in the remaining arguments from AppSettings. Identifiers in the table are
 * checked to be distinct when the program is built, so the order of the rows shows only in what
 * CommandIdentifiers returns.
 */
#include "shell/commands.h"
#include "about/about_dialog.h"
#include "about/web_link.h"
#include "calendar/this_week.h"
#include "fontdialog/font_dialog.h"
#include "index/choose_section.h"
#include "output/copy_article.h"
#include "output/export_readings.h"
#include "output/print_article.h"
#include "platform/bars/menu.h"
#include "platform/windows/window.h"
#include "shell/bookmarks.h"
#include "shell/full_screen.h"
#include "shell/menu_check.h"
#include "shell/navigation.h"
#include "shell/night_colours.h"
#include "shell/read_aloud.h"
#include "shell/schedule_menu.h"
#include "shell/search.h"
#include "shell/zoom.h"
#include "state/app_settings.h"
#include "state/bookmark_list.h"
#include "view/reader_view.h"
#include "yeardialog/years_readings.h"

namespace {

// One row per command identifier: what the window does when it arrives.
struct Command {
    WORD id;
    void (*run)(HWND window);
};

void ThisWeek(HWND window) {
    GoToArticle(window, 0);
}

// The index dialog; staying on the current article (Enter) or cancelling changes nothing.
void ChooseFromIndex(HWND window) {
    WORD chosen = ChooseSection(AppSettings.Instance, AppSettings.MainWindow, AppSettings.Lesson,
                                AppSettings.Font);
    // GoToArticle stops reading aloud and scrolls to the top, so choosing the article already
    // shown must not reach it; 0 must not either, since there it means this week's article.
    if (chosen != 0 && chosen != AppSettings.Lesson) {
        GoToArticle(window, chosen);
    }
}

void Bookmark(HWND window) {
    // The check mark is taken from the bookmark list after the toggle, not simply flipped, so it
    // stays right when the reader declines the removal.
    ToggleBookmark(IsBookmarked());
    UpdateBookmarkCheck(window);
}

void Copy(HWND) {
    CopyArticleText(AppSettings.View, false);
}

void Append(HWND) {
    CopyArticleText(AppSettings.View, true);
}

void Print(HWND) {
    PrintArticle(AppSettings.View);
}

void Search(HWND) {
    OpenSearchDialog(AppSettings.MainWindow);
}

void SearchAgain(HWND) {
    RunSearch(AppSettings.MainWindow);
}

void SearchPrevious(HWND) {
    RunSearchBackwards(AppSettings.MainWindow);
}

void Font(HWND window) {
    // The dialog is given the address of the stored font; the view takes that font up only on
    // FontDialogOk.
    if (ChooseDisplayFont(AppSettings.Instance, window, &AppSettings.Font) == FontDialogOk) {
        SetViewFont(AppSettings.View, AppSettings.Font);
    }
}

void LargerText(HWND window) {
    ZoomText(window, +1);
}

void SmallerText(HWND window) {
    ZoomText(window, -1);
}

void DefaultSize(HWND window) {
    ZoomText(window, 0);
}

void CheckForUpdates(HWND window) {
    // GetMenuState gives 0xFFFFFFFF for an item the menu does not have, so once
    // LeaveOutUpdateCheck has deleted the item this does nothing, even for a command that did not
    // come from the menu.
    if (GetMenuState(GetMenu(window), CommandCheckForUpdates, MF_BYCOMMAND) != 0xFFFFFFFFu) {
        OpenUpdatePage(window);
    }
}

// The year's list; a row chosen there opens its article, and this week's stays unpinned.
void YearsReadings(HWND window) {
    const WORD chosen =
        ShowYearsReadings(AppSettings.Instance, AppSettings.MainWindow, AppSettings.Font);
    if (chosen == 0) {
        return;
    }
    // GoToArticle tells "this week's" from a chosen article by the number 0. If this week's is 12,
    // picking 12 passes 0, while picking 13 passes 13.
    const CivilDate today = TodayLocalDate();
    const bool thisWeek =
        chosen == ThisWeeksArticle(DayNumberFromCivil(today.month, today.day, today.year));
    GoToArticle(window, thisWeek ? 0 : chosen);
}

void ScheduleByTimeZone(HWND window) {
    ChooseSchedule(window, ScheduleChoice::TimeZone);
}

void ScheduleOfIsrael(HWND window) {
    ChooseSchedule(window, ScheduleChoice::Israel);
}

void ScheduleOfDiaspora(HWND window) {
    ChooseSchedule(window, ScheduleChoice::Diaspora);
}

void Exit(HWND window) {
    DestroyWindow(window); // the shutdown follows from WM_DESTROY
}

// Two identifiers may share one function, as the index and Read Aloud pairs do, but one identifier
// may not have two rows.
constexpr Command Commands[] = {
    {CommandThisWeek, ThisWeek},
    {CommandNextArticle, NextArticle},
    {CommandPreviousArticle, PreviousArticle},
    {CommandIndex, ChooseFromIndex},
    {CommandChooseArticle, ChooseFromIndex},
    {CommandSearch, Search},
    {CommandSearchAgain, SearchAgain},
    {CommandSearchPrevious, SearchPrevious},
    {CommandBookmark, Bookmark},
    {CommandExit, Exit},
    {CommandFont, Font},
    {CommandNightColors, ToggleNightColours},
    {CommandLargerText, LargerText},
    {CommandSmallerText, SmallerText},
    {CommandDefaultSize, DefaultSize},
    {CommandFullScreen, ToggleFullScreen},
    {CommandReadAloud, ReadAloud},
    {CommandReadAloudKey, ReadAloud},
    {CommandSpeechSettings, OpenSpeechSettings},
    {CommandYearsReadings, YearsReadings},
    {CommandExportReadings, ExportReadings},
    {CommandScheduleTimeZone, ScheduleByTimeZone},
    {CommandScheduleIsrael, ScheduleOfIsrael},
    {CommandScheduleDiaspora, ScheduleOfDiaspora},
    {CommandCopy, Copy},
    {CommandAppend, Append},
    {CommandPrint, Print},
    {CommandAbout, ShowAboutDialog},
    {CommandCheckForUpdates, CheckForUpdates},
};

// Two commands under one identifier would leave the second out of reach: each comes once.
constexpr bool EachIdentifierOnce() {
    for (std::size_t i = 0; i < std::size(Commands); ++i) {
        // Starting after i compares each pair once and no row with itself: three rows give 0-1,
        // 0-2 and 1-2.
        for (std::size_t j = i + 1; j < std::size(Commands); ++j) {
            if (Commands[i].id == Commands[j].id) {
                return false;
            }
        }
    }
    return true;
}
static_assert(EachIdentifierOnce());

} // namespace

void LeaveOutUpdateCheck(HWND window) {
    // MF_BYCOMMAND finds the item by its identifier, not its position; CheckForUpdates later
    // relies on its absence.
    DeleteMenu(GetMenu(window), CommandCheckForUpdates, MF_BYCOMMAND);
}

std::vector<WORD> CommandIdentifiers() {
    std::vector<WORD> ids;
    for (const Command& command : Commands) {
        ids.push_back(command.id);
    }
    return ids;
}

// True means a row was found and run, not that the action succeeded: an article that fails to load
// still gives true. False lets the window procedure pass the message on to DefWindowProcW.
bool DispatchCommand(HWND window, WORD id) {
    for (const Command& command : Commands) {
        if (command.id == id) {
            command.run(window);
            return true;
        }
    }
    return false;
}
