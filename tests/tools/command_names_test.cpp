// The menu and accelerator texts as the Qt build embeds them: each command name turned into its
// number in place, everything else as it stood, and an unknown name refused at its line.
#include "shell/commands.h"
#include "tools/command_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CommandNames, EachNameBecomesItsNumberAndNothingElseChanges) {
    const struct {
        CommandText kind;
        const char* source;
        std::string resolved;
    } cases[] = {
        // A label or hint that looks like a name, popups and comments stay as they are.
        {CommandText::Menu,
         "# item CommandBogus\npopup \"CommandExit\"\n\n    item  CommandExit \"CommandExit\" "
         "\"Ctrl+Q\"\nend",
         "# item CommandBogus\npopup \"CommandExit\"\n\n    item  " + std::to_string(CommandExit) +
             " \"CommandExit\" \"Ctrl+Q\"\nend\n"},
        {CommandText::Accelerators, "Q  Ctrl  CommandExit\r\nF3 - CommandSearchAgain",
         "Q  Ctrl  " + std::to_string(CommandExit) + "\r\nF3 - " +
             std::to_string(CommandSearchAgain) + "\n"},
    };
    for (const auto& entry : cases) {
        std::string resolved;
        SourceError error;
        EXPECT_TRUE(ResolveCommandNames(entry.source, entry.kind, &resolved, &error))
            << error.message;
        EXPECT_EQ(resolved, entry.resolved);
    }
}

TEST(CommandNames, AnUnknownNameIsRefusedAtItsLine) {
    const struct {
        CommandText kind;
        const char* source;
        int line;
    } cases[] = {
        {CommandText::Menu, "popup \"a\"\n    item CommandExit \"x\"\n    item CommandExitt \"y\"",
         3},
        {CommandText::Menu, "popup \"a\"\n    item 40005 \"x\"", 2},
        {CommandText::Accelerators, "# key modifier command\nQ Ctrl CommandQuit", 2},
    };
    for (const auto& entry : cases) {
        std::string resolved = "unchanged";
        SourceError error;
        EXPECT_FALSE(ResolveCommandNames(entry.source, entry.kind, &resolved, &error))
            << entry.source;
        EXPECT_EQ(error.line, entry.line) << entry.source;
        EXPECT_EQ(resolved, "unchanged");
    }
}

} // namespace
