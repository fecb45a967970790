/*
 * Runs a command through popen and drains its output before asking for the status, so a command
 * that writes a lot is not left blocked on a full pipe.
 */
#include "support/run_command.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testing_support {

CommandOutcome RunCommand(const std::string& command) {
    CommandOutcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        outcome.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    // An end by signal carries no exit code and becomes -1, the same as a pipe that never opened.
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}

}  // namespace testing_support
