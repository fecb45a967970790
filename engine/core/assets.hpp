#pragma once
// Where the game's run-time files live: the build's asset folder (generated
// sounds, fonts, designer data), found from $LANESHIFT_ASSETS, next to the
// executable, or where an install puts them (../share/laneshift), so the game
// runs from any working directory, built or installed.
#include <string>
#include <string_view>

namespace engine::Assets {

// The asset folder, without a trailing slash.
const std::string& Root();
// Overrides the folder (tests, tools); an empty path restores the search.
void SetRoot(std::string root);
// Root() + "/" + relative.
std::string Path(std::string_view relative);
// The asset folder for an executable at `executable`: the build's assets/
// beside it or one above, else the installed share/laneshift; empty when none is.
std::string FolderFor(const std::string& executable);

}  // namespace engine::Assets
