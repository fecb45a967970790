/*
 * Turns the sounds table into a working AudioManager object. ReadSoundEntries reads a channel's
 * list into pairs of name and clip, and ReadList turns those into Sounds that hold either a loaded
 * clip or a function that opens one. BuildAudioManager fills the manager's lists this way and
 * gives it audio sources on its own object.
 */
#include "game/scenes/audio_manager_setup.hpp"

#include <string>

#include "engine/core/data_file.hpp"
#include "engine/core/engine.hpp"

namespace game {
namespace {

// Music pieces are long: each opens when it starts (AudioManager::PlayMusic)
// and streams from its file. Short sounds load at once, so none waits for the
// disk in the middle of a run.
std::vector<Sound> ReadList(const toml::table& sounds, std::string_view channel,
                            engine::AudioClipLibrary& clips) {
    const bool loadOnPlay = channel == "music";
    std::vector<Sound> list;
    for (const SoundEntry& entry : ReadSoundEntries(sounds, channel)) {
        if (!loadOnPlay) {
            list.push_back({entry.name, clips.Get(entry.clip)});
            continue;
        }
        // The clip is left null and a loader put in its place. The full path is worked out now and
        // held by value, so the loader needs neither the entry nor the library when it runs later.
        list.push_back(
            {entry.name, nullptr, [path = clips.folder() / (entry.clip + ".wav")] {
                 return std::make_shared<const engine::AudioClip>(
                     engine::AudioClip::Load(path, engine::AudioClipLibrary::kStreamAfterSeconds));
             }});
    }
    return list;
}

engine::AudioSource& AddSource(engine::GameObject& o, bool loop) {
    auto& source = o.AddComponent<engine::AudioSource>();
    source.loop = loop;
    return source;
}

}  // namespace

// A channel the table lacks gives an empty list, so BuildAudioManager still completes with no
// sounds for it.
std::vector<SoundEntry> ReadSoundEntries(const toml::table& sounds, std::string_view channel) {
    std::vector<SoundEntry> entries;
    const engine::DataReader data(sounds, "sounds.toml");
    if (const toml::array* list = sounds[channel].as_array()) {
        for (size_t i = 0; i < list->size(); ++i) {
            // Builds the key path the reader looks up, counting from 0: the third effect's name is
            // at "sfx[2].name".
            const std::string entry = std::string(channel) + "[" + std::to_string(i) + "]";
            const std::string name = data.Text(entry + ".name", "");
            // An entry without a clip uses its name as the clip, so "horn" alone plays the clip
            // "horn".
            entries.push_back({name, data.Text(entry + ".clip", name)});
        }
    }
    return entries;
}

AudioManager& BuildAudioManager(const toml::table& sounds, engine::AudioClipLibrary& clips) {
    engine::GameObject& o = engine::CreateObject("AudioManager");
    auto& manager = o.AddComponent<AudioManager>();
    manager.musicSounds = ReadList(sounds, "music", clips);
    manager.sfxSounds = ReadList(sounds, "sfx", clips);
    manager.nosSounds = ReadList(sounds, "nos", clips);
    manager.brakeSounds = ReadList(sounds, "brake", clips);
    manager.engineSounds = ReadList(sounds, "engine", clips);
    manager.asphaltSkidSounds = ReadList(sounds, "asphaltSkid", clips);
    // The manager keeps plain pointers to sources that sit on its own object. Effects get the one
    // source that does not loop.
    manager.musicSource = &AddSource(o, true);
    manager.sfxSource = &AddSource(o, false);
    manager.nosSource = &AddSource(o, true);
    manager.brakeSource = &AddSource(o, true);
    manager.engineSource = &AddSource(o, true);
    manager.asphaltSkidSource = &AddSource(o, true);
    manager.ambienceSounds = ReadList(sounds, "ambience", clips);
    // One looping source for each ambience sound, at the same index, so the list has to be read
    // before this loop.
    for (size_t i = 0; i < manager.ambienceSounds.size(); ++i) {
        manager.ambienceSources.push_back(&AddSource(o, true));
    }
    return manager;
}

}  // namespace game
