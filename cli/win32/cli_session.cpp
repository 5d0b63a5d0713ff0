// The system's services are there for every program: nothing to start. Standard output is put in
// binary mode, so that what a command prints is byte for byte what it prints on Linux (the text
// mode would add a carriage return before every line feed, also those of CR LF).
#include "cli/cli_session.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

struct CliSession::State {};

CliSession::CliSession(const CliCommand&, int&, char**) {
    _setmode(_fileno(stdout), _O_BINARY);
}

CliSession::~CliSession() = default;
