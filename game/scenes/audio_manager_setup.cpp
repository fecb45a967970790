#include "game/scenes/audio_manager_setup.hpp"

#include "engine/core/engine.hpp"

namespace game {
namespace {

std::vector<Sound> ReadList(const toml::table& sounds, std::string_view channel,
                            engine::AudioClipLibrary& clips) {
    std::vector<Sound> list;
    if (const toml::array* entries = sounds[channel].as_array()) {
        for (const toml::node& entry : *entries) {
            const std::string name = entry.at_path("name").value_or(std::string());
            const std::string clip = entry.at_path("clip").value_or(name);
            list.push_back({name, clips.Get(clip)});
        }
    }
    return list;
}

engine::AudioSource& AddSource(engine::GameObject& o, bool loop) {
    auto& source = o.AddComponent<engine::AudioSource>();
    source.loop = loop;
    return source;
}

}  // namespace

AudioManager& BuildAudioManager(const toml::table& sounds, engine::AudioClipLibrary& clips) {
    engine::GameObject& o = engine::CreateObject("AudioManager");
    auto& manager = o.AddComponent<AudioManager>();
    manager.musicSounds = ReadList(sounds, "music", clips);
    manager.sfxSounds = ReadList(sounds, "sfx", clips);
    manager.nosSounds = ReadList(sounds, "nos", clips);
    manager.brakeSounds = ReadList(sounds, "brake", clips);
    manager.engineSounds = ReadList(sounds, "engine", clips);
    manager.asphaltSkidSounds = ReadList(sounds, "asphaltSkid", clips);
    manager.musicSource = &AddSource(o, true);
    manager.sfxSource = &AddSource(o, false);
    manager.nosSource = &AddSource(o, true);
    manager.brakeSource = &AddSource(o, true);
    manager.engineSource = &AddSource(o, true);
    manager.asphaltSkidSource = &AddSource(o, true);
    return manager;
}

}  // namespace game
