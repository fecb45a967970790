#include "content/sound/clip_recipes.hpp"

#include <string>

#include "content/sound/music.hpp"

namespace content {
namespace {
// The echoes of a song's end ring on into its start, so the first sample is not
// silent; a fade this short softens only that, and the seam once a loop.
constexpr double kMusicEdgeFadeSeconds = 0.01;
}  // namespace

std::vector<ClipRecipe> MusicRecipes() {
    return {
        {.name = "MainMenu",
         .loops = true,
         .seconds = MainMenuSong().seconds(),
         .peak = 0.7f,
         .edgeFadeSeconds = kMusicEdgeFadeSeconds,
         .render = [](double) { return RenderSong(MainMenuSong()); }},
        {.name = "Gameplay",
         .loops = true,
         .seconds = GameplaySong().seconds(),
         .peak = 0.7f,
         .edgeFadeSeconds = kMusicEdgeFadeSeconds,
         .render = [](double) { return RenderSong(GameplaySong()); }},
    };
}

const std::vector<ClipRecipe>& ClipRecipes() {
    static const std::vector<ClipRecipe> recipes = [] {
        std::vector<ClipRecipe> all = MusicRecipes();
        for (auto&& part : {LoopRecipes(), OneShotRecipes(), AmbienceRecipes()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return recipes;
}

const ClipRecipe* FindClipRecipe(std::string_view name) {
    for (const ClipRecipe& recipe : ClipRecipes()) {
        if (recipe.name == name) return &recipe;
    }
    return nullptr;
}

engine::AudioClip Synthesize(const ClipRecipe& recipe) {
    Waveform wave = recipe.render(recipe.seconds);
    FadeEdges(wave, recipe.edgeFadeSeconds);
    return ToClip(std::string(recipe.name), wave, recipe.peak);
}

}  // namespace content
