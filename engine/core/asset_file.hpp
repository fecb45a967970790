#pragma once
// Reads a whole file through SDL's file streams, which also reach the assets
// packed inside an Android APK, where plain file calls cannot.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);

}  // namespace engine
