/*
 * Drops messages below the minimum level and prints the rest with a prefix.
 */
#include "engine/core/log.hpp"

namespace engine::Log {
namespace {
Level minimumLevel = Level::Debug;
// Indexed by Level, so the entries must keep the enum's order.
constexpr const char* kPrefix[] = {"", "", "warning: ", "error: "};
}  // namespace

void SetMinimumLevel(Level level) {
    minimumLevel = level;
}

void Write(Level level, std::string_view message) {
    if (level < minimumLevel) return;
    std::fprintf(stderr, "laneshift: %s%.*s\n", kPrefix[static_cast<int>(level)],
                 static_cast<int>(message.size()), message.data());
}

}  // namespace engine::Log
