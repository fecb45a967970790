/*
 * Builds the whole file in memory, header then samples, and writes it in one call, overwriting
 * what was at the path.
 */
#pragma once
// A clip held in memory written out as a plain 16-bit PCM WAV file, to be
// read back streamed.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace audio_test {

inline void WriteWav(const std::string& path, const engine::AudioClip& clip) {
    std::vector<uint8_t> out;
    // Low byte first, as WAV needs whatever the host's byte order: put(44100, 4) appends 44 AC 00
    // 00.
    const auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    const auto channels = static_cast<uint32_t>(clip.channels());
    const auto rate = static_cast<uint32_t>(clip.sampleRate());
    const auto dataBytes = static_cast<uint32_t>(clip.samples().size() * 2);
    tag("RIFF");
    // The RIFF size omits its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the data
    // header make 36.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (int16_t s : clip.samples()) put(static_cast<uint16_t>(s), 2);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

}  // namespace audio_test
