#include "platform/program_entry.h"
#include "shell/main_window.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv, WinMain);
}
