#pragma once
// Runs a shell command line (the tests' own, never outside input) and keeps
// its standard output and exit status.
#include <string>

namespace testing_support {

struct CommandOutcome {
    int status = -1;  // the exit status, or -1 when it did not exit normally
    std::string out;
};

CommandOutcome RunCommand(const std::string& command);

}  // namespace testing_support
