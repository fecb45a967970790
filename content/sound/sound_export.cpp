/*
 * Makes one clip per recipe and saves it straight away. A recording is tried first and synthesis
 * is the fallback.
 */
#include "content/sound/sound_export.hpp"

#include <string>
#include <system_error>

#include "content/sound/wav_writer.hpp"
#include "engine/core/log.hpp"

namespace content {

engine::AudioClip MakeClip(const ClipRecipe& recipe, const std::filesystem::path& replacements) {
    const std::filesystem::path recorded = replacements / (std::string(recipe.name) + ".wav");
    std::error_code error;
    // Without the empty check, an empty folder would leave a bare file name that is looked up in
    // the working directory. The error_code form makes a failed lookup count as not found instead
    // of throwing.
    if (!replacements.empty() && std::filesystem::exists(recorded, error)) {
        engine::AudioClip clip = engine::AudioClip::LoadWav(recorded);
        if (!clip.empty()) return clip;
        engine::Log::Warn("audio: '" + recorded.string() + "' is unusable; '" +
                          std::string(recipe.name) + "' is synthesized instead");
    }
    return Synthesize(recipe);
}

bool ExportClips(const std::filesystem::path& folder, const std::filesystem::path& replacements) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Error("audio: cannot create '" + folder.string() + "': " + error.message());
        return false;
    }
    bool written = true;
    for (const ClipRecipe& recipe : ClipRecipes()) {
        // The &= still runs its right side after a failure, so one clip that can't be written
        // doesn't stop the others.
        written &=
            WriteWav(folder / (std::string(recipe.name) + ".wav"), MakeClip(recipe, replacements));
    }
    return written;
}

}  // namespace content
