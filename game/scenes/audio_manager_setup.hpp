#pragma once
// Builds the persistent AudioManager object: its six channel sources and the
// clip lists of assets/data/sounds.toml.
#include <toml++/toml.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip_library.hpp"
#include "game/util/audio_manager.hpp"

namespace game {

// One entry of a channel's list: the name the game asks for and the clip it plays.
struct SoundEntry {
    std::string name;
    std::string clip;
};

// A channel's list ("music", "sfx", ...) as sounds.toml gives it; a value of the
// wrong kind stops the game naming the file, line and key.
std::vector<SoundEntry> ReadSoundEntries(const toml::table& sounds, std::string_view channel);

AudioManager& BuildAudioManager(const toml::table& sounds, engine::AudioClipLibrary& clips);

}  // namespace game
