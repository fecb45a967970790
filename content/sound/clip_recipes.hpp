#pragma once
// Every clip the game plays, as a table of recipes: the name the game asks
// for, whether it loops, its exact length, its loudest sample and how it is
// made. The build writes them all as WAV files (see content/tools/).
#include <functional>
#include <string_view>
#include <vector>

#include "content/sound/waveform.hpp"
#include "engine/audio/audio_clip.hpp"

namespace content {

struct ClipRecipe {
    std::string_view name;
    bool loops = false;  // seamless: the last sample runs on into the first
    double seconds = 0.0;
    float peak = 0.8f;  // of full scale
    // Fade at both ends, so the clip starts and ends on silence. A loop picks a
    // quiet place to start, so the tiny fade at its seam is not heard.
    double edgeFadeSeconds = 0.002;
    std::function<Waveform(double seconds)> render{};
};

const std::vector<ClipRecipe>& ClipRecipes();
const ClipRecipe* FindClipRecipe(std::string_view name);
// Renders a recipe into a clip of its name; the same recipe always gives the same samples.
engine::AudioClip Synthesize(const ClipRecipe& recipe);

// The parts of the table, each next to its own data.
std::vector<ClipRecipe> MusicRecipes();
std::vector<ClipRecipe> LoopRecipes();
std::vector<ClipRecipe> OneShotRecipes();
std::vector<ClipRecipe> AmbienceRecipes();

}  // namespace content
