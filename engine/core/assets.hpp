#pragma once
// Where the game's run-time files live: the build's asset folder (generated
// sounds, fonts, designer data), found from $LANESHIFT_ASSETS or next to the
// executable, so the game runs from any working directory.
#include <string>
#include <string_view>

namespace engine::Assets {

// The asset folder, without a trailing slash.
const std::string& Root();
// Overrides the folder (tests, tools); an empty path restores the search.
void SetRoot(std::string root);
// Root() + "/" + relative.
std::string Path(std::string_view relative);

}  // namespace engine::Assets
