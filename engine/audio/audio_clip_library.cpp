/*
 * Serves clips by name from a map, loading on a miss and keeping even the empty result of a failed
 * load.
 */
#include "engine/audio/audio_clip_library.hpp"

namespace engine {

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(std::string_view name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    auto clip = std::make_shared<const AudioClip>(
        AudioClip::Load(folder_ / (std::string(name) + ".wav"), kStreamAfterSeconds));
    return loaded_.emplace(std::string(name), std::move(clip)).first->second;
}

}  // namespace engine
