#pragma once
// Clips by name from one folder of WAV files ("<folder>/<name>.wav"), loaded on
// first request and shared after that. The build writes the game's clips into
// the asset folder's audio/ (a recording of the same name in the repository's
// assets/audio/ replaces the synthesized one there).
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class AudioClipLibrary {
  public:
    // Longer clips (the music) are read as they play: held whole, each would
    // take 8 MB and a tenth of a second to load.
    static constexpr double kStreamAfterSeconds = 10.0;

    explicit AudioClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Never null: a clip that is missing or unreadable logs once and comes back
    // empty, so whatever plays it stays silent.
    std::shared_ptr<const AudioClip> Get(std::string_view name);
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> loaded_;
};

}  // namespace engine
