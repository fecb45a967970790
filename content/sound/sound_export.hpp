#pragma once
// The game's clips as files: what the build writes into the asset folder.
#include <filesystem>

#include "content/sound/clip_recipes.hpp"

namespace content {

// The clip the game gets under a recipe's name: a readable WAV of that name in
// `replacements` wins over the synthesized one.
engine::AudioClip MakeClip(const ClipRecipe& recipe, const std::filesystem::path& replacements);
// Writes every clip as <folder>/<name>.wav; false when any could not be written.
bool ExportClips(const std::filesystem::path& folder, const std::filesystem::path& replacements);

}  // namespace content
