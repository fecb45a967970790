#pragma once
// Listening to the game's clips outside the game (`laneshift --audition ...`).
#include <filesystem>
#include <string_view>

namespace content {

// target "play": plays every clip in turn on the default device (loops for a
// few seconds each; the engine loop sweeps through its pitch range).
// Any other target is a folder: every clip is written there as <name>.wav.
// Clips come from `audioFolder` (the asset folder's audio/), synthesized
// afresh where one is missing. Returns the process exit code.
int RunAudition(std::string_view target, const std::filesystem::path& audioFolder);

}  // namespace content
