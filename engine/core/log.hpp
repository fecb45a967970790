#pragma once
// The debug log. Everything goes to standard error, so standard output stays
// free for the machine-readable --report.
#include <cstdio>
#include <string_view>

namespace engine::Log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view message);
// Messages below this level are dropped (tests raise it to keep output quiet).
void SetMinimumLevel(Level level);

inline void Debug(std::string_view m) {
    Write(Level::Debug, m);
}
inline void Info(std::string_view m) {
    Write(Level::Info, m);
}
inline void Warn(std::string_view m) {
    Write(Level::Warn, m);
}
inline void Error(std::string_view m) {
    Write(Level::Error, m);
}

}  // namespace engine::Log
