#include "content/sound/clip_recipes.hpp"

#include <string>

#include "content/sound/music.hpp"

namespace content {

std::vector<ClipRecipe> MusicRecipes() {
    return {
        {.name = "MainMenu",
         .loops = true,
         .seconds = MainMenuSong().seconds(),
         .peak = 0.7f,
         .render = [](double) { return RenderSong(MainMenuSong()); }},
        {.name = "Gameplay",
         .loops = true,
         .seconds = GameplaySong().seconds(),
         .peak = 0.7f,
         .render = [](double) { return RenderSong(GameplaySong()); }},
    };
}

const std::vector<ClipRecipe>& ClipRecipes() {
    static const std::vector<ClipRecipe> recipes = [] {
        std::vector<ClipRecipe> all = MusicRecipes();
        for (auto&& part : {LoopRecipes(), OneShotRecipes()}) {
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
    return ToClip(std::string(recipe.name), recipe.render(recipe.seconds), recipe.peak);
}

}  // namespace content
