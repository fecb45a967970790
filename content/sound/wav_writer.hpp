#pragma once
// Writes a clip as a 16-bit PCM WAV file.
#include <filesystem>

#include "engine/audio/audio_clip.hpp"

namespace content {

// False (with a logged reason) when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const engine::AudioClip& clip);

}  // namespace content
