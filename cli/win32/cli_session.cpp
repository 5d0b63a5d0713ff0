// The system's services are there for every program: nothing to start.
#include "cli/cli_session.h"

struct CliSession::State {};

CliSession::CliSession(const CliCommand&, int&, char**) {}

CliSession::~CliSession() = default;
