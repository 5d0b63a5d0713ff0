// The subcommands of lumera-cli. Each one lives in its own file and registers itself, so adding a
// subcommand touches nothing else.
#pragma once

struct CliCommand {
    const char* name;
    const char* usage;                 // the arguments after the name, for the usage text
    int (*run)(int argc, char** argv); // argv[0] is the subcommand's name
    bool drawsText = false;            // needs fonts: runs with a GUI application, offscreen
};

struct CliCommandRegistration {
    explicit CliCommandRegistration(const CliCommand& command);
};
