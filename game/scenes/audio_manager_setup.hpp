#pragma once
// Builds the persistent AudioManager object: its six channel sources and the
// clip lists of assets/data/sounds.toml.
#include <toml++/toml.h>

#include "engine/audio/audio_clip_library.hpp"
#include "game/util/audio_manager.hpp"

namespace game {

AudioManager& BuildAudioManager(const toml::table& sounds, engine::AudioClipLibrary& clips);

}  // namespace game
