// What the system must have ready while a command runs: on Linux, Qt's application object (a GUI
// one, on the offscreen platform, for a command that draws text and so needs fonts).
#pragma once

#include <memory>

struct CliCommand;

class CliSession {
  public:
    CliSession(const CliCommand& command, int& argc, char** argv);
    ~CliSession();

  private:
    struct State;
    std::unique_ptr<State> state_;
};
