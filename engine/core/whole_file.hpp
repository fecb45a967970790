#pragma once
// Whole files read and written at once. A write goes to a temporary file in
// the same folder, is synced, and is renamed over the old one, so a kill
// leaves the old file or the new one, never half of one.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
