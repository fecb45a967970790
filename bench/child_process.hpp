#pragma once
// Runs this benchmark again as a child process, so a measurement starts from a
// fresh process: a driver with its own thread count, a heap with its own
// settings. Linux only, like the benchmarks' figures.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace bench {

// An environment variable set for the child; without a value, it is removed.
struct ChildVariable {
    std::string name;
    std::optional<std::string> value;
};

// Runs /proc/self/exe with `args` and this process's environment changed by
// `variables`; returns what the child wrote to standard output. Its standard
// error goes to `errorLog` when one is named, else where ours goes.
inline std::string RunSelf(std::vector<std::string> args,
                           const std::vector<ChildVariable>& variables,
                           const std::string& errorLog = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        bool replaced = false;
        for (const ChildVariable& v : variables) {
            const std::string prefix = v.name + "=";
            replaced = replaced || std::strncmp(*e, prefix.c_str(), prefix.size()) == 0;
        }
        if (!replaced) env.emplace_back(*e);
    }
    for (const ChildVariable& v : variables) {
        if (v.value) env.push_back(v.name + "=" + *v.value);
    }
    args.insert(args.begin(), "/proc/self/exe");
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> out;
        for (std::string& s : strings) out.push_back(s.data());
        out.push_back(nullptr);
        return out;
    };
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(env);

    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    if (!errorLog.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    if (spawned == 0) waitpid(pid, nullptr, 0);
    return output;
}

}  // namespace bench
