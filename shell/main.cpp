/*
 * Runs the window program unless the command-line options already gave an exit code, 0 or more.
 */
#include "platform/system/program_entry.h"
#include "shell/main_window.h"
#include "shell/program_options.h"

int main(int argc, char** argv) {
    const int answered = AnswerProgramOptions(argc, argv);
    if (answered >= 0) {
        return answered;
    }
    return RunProgram(argc, argv, WinMain);
}
