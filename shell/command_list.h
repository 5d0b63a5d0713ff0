// Every command of the main window, by name and WM_COMMAND identifier, written only here. The
// C++ constants of shell/commands.h come from this list, and the menu and accelerator texts of
// resources/ui/ name commands by these names, which the build checks against it and turns into the
// numbers. Adding a command is one line here and one entry in DispatchCommand's table.
//
// CommandIndex is the number the accelerator and the toolbar send for the index, and
// CommandChooseArticle the one the menu sends. Read Aloud's key has a number of its own
// (CommandReadAloudKey): Windows sends no key for a greyed menu item, and the key must still say
// why there is no voice. The schedule's three choices come in this order: the time zone's,
// Israel's, the diaspora's.
//
// Plain text for the build's tools as well as the program: nothing included.
#pragma once

#define LUMERA_COMMANDS(COMMAND)                                                                   \
    COMMAND(CommandIndex, 107)                                                                     \
    COMMAND(CommandThisWeek, 108)                                                                  \
    COMMAND(CommandNextArticle, 109)                                                               \
    COMMAND(CommandPreviousArticle, 110)                                                           \
    COMMAND(CommandSearch, 116)                                                                    \
    COMMAND(CommandSearchAgain, 117)                                                               \
    COMMAND(CommandChooseArticle, 119)                                                             \
    COMMAND(CommandBookmark, 123)                                                                  \
    COMMAND(CommandCheckForUpdates, 129)                                                           \
    COMMAND(CommandAbout, 40004)                                                                   \
    COMMAND(CommandExit, 40005)                                                                    \
    COMMAND(CommandFont, 40006)                                                                    \
    COMMAND(CommandCopy, 40007)                                                                    \
    COMMAND(CommandPrint, 40008)                                                                   \
    COMMAND(CommandAppend, 40009)                                                                  \
    COMMAND(CommandNightColors, 40010)                                                             \
    COMMAND(CommandLargerText, 40011)                                                              \
    COMMAND(CommandSmallerText, 40012)                                                             \
    COMMAND(CommandDefaultSize, 40013)                                                             \
    COMMAND(CommandFullScreen, 40014)                                                              \
    COMMAND(CommandSearchPrevious, 40015)                                                          \
    COMMAND(CommandReadAloud, 40028)                                                               \
    COMMAND(CommandSpeechSettings, 40029)                                                          \
    COMMAND(CommandReadAloudKey, 40030)                                                            \
    COMMAND(CommandYearsReadings, 40040)                                                           \
    COMMAND(CommandExportReadings, 40041)                                                          \
    COMMAND(CommandScheduleTimeZone, 40042)                                                        \
    COMMAND(CommandScheduleIsrael, 40043)                                                          \
    COMMAND(CommandScheduleDiaspora, 40044)
