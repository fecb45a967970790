/*
 * Plays the clips one after another on the audio device, or exports them to a folder, depending on
 * the target. PlayAll makes each clip, starts a voice for it and blocks in PlayFor until that
 * voice is done, so clips do not overlap. Both paths report success as 0 and failure as 1.
 */
#include "content/sound/audition.hpp"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "content/sound/sound_export.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"

namespace content {
namespace {

constexpr double kLoopSeconds = 6.0;  // how long each loop is played for
constexpr double kGapSeconds = 0.4;   // silence between clips
constexpr auto kTick = std::chrono::milliseconds(10);

// Plays one voice until it ends (or for `seconds`), calling `shape` each tick
// with the fraction of the time gone.
template <class Shape>
void PlayFor(engine::AudioSystem& audio, engine::VoiceId voice, double seconds, Shape&& shape) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    for (;;) {
        std::this_thread::sleep_for(kTick);
        const auto now = Clock::now();
        // Passes on the measured time, not the 10 ms tick, because a sleep may last longer than
        // asked.
        audio.Advance(std::chrono::duration<double>(now - last).count());
        last = now;
        const double gone = std::chrono::duration<double>(now - start).count();
        // Tested before shape runs, so shape sees only a voice still playing and a fraction below
        // 1.
        if (!audio.voices().IsPlaying(voice) || gone >= seconds) break;
        shape(audio.voices(), gone / seconds);
    }
    audio.voices().Stop(voice);
}

int PlayAll(const std::filesystem::path& audioFolder) {
    engine::AudioSystem audio;
    if (!audio.hasDevice()) {
        engine::Log::Error("audition: no audio device to play on");
        return 1;
    }
    for (const ClipRecipe& recipe : ClipRecipes()) {
        auto clip = std::make_shared<const engine::AudioClip>(MakeClip(recipe, audioFolder));
        engine::Log::Info("audition: " + std::string(recipe.name) + " (" +
                          std::to_string(clip->lengthSeconds()) + " s)");
        const engine::VoiceParams params{.loop = recipe.loops};
        const engine::VoiceId voice = audio.voices().Start(clip, params);
        const bool isEngine = recipe.name == "Exhaust";
        // A one-shot gets a second beyond its length so that it normally ends by itself; a loop is
        // cut off by the time limit.
        PlayFor(audio, voice, recipe.loops ? kLoopSeconds : clip->lengthSeconds() + 1.0,
                [&](engine::VoicePool& voices, double progress) {
                    // The engine's pitch goes from idle (0.25) to full revs (1.5) and back.
                    if (!isEngine) return;
                    // Rises from 0 to 1 and falls back: a quarter of the way through, revs is 0.5
                    // and the pitch 0.875.
                    const double revs = progress < 0.5 ? progress * 2.0 : 2.0 - progress * 2.0;
                    voices.SetParams(
                        voice, {.pitch = static_cast<float>(0.25 + 1.25 * revs), .loop = true});
                });
        std::this_thread::sleep_for(std::chrono::duration<double>(kGapSeconds));
    }
    return 0;
}

}  // namespace

int RunAudition(std::string_view target, const std::filesystem::path& audioFolder) {
    // Only the exact word "play" is special; a folder of that name can be reached as "./play".
    if (target == "play") return PlayAll(audioFolder);
    if (!ExportClips(std::filesystem::path(target), audioFolder)) return 1;
    engine::Log::Info("audition: " + std::to_string(ClipRecipes().size()) + " clips written to " +
                      std::string(target));
    return 0;
}

}  // namespace content
