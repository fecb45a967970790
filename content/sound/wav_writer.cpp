/*
 * Builds the whole file in memory, a 44-byte header followed by the samples, and then writes it to
 * disk in one call. An empty clip is refused before the file is opened, so an existing file is
 * left as it was.
 */
#include "content/sound/wav_writer.hpp"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace content {
namespace {

// WAV fields are little-endian whatever the machine.
void Put(std::vector<char>& out, uint32_t value, int bytes) {
    // Lowest byte first: 0x1234 in two bytes is stored as 34 12.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A four-letter literal has five chars; the closing zero is left out.
void Put(std::vector<char>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const engine::AudioClip& clip) {
    if (clip.empty()) {
        engine::Log::Error("audio: clip '" + clip.name() + "' is empty; '" + path.string() +
                           "' not written");
        return false;
    }
    const auto channels = static_cast<uint32_t>(clip.channels());
    const auto rate = static_cast<uint32_t>(clip.sampleRate());
    const auto dataBytes = static_cast<uint32_t>(clip.samples().size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    Put(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the data.
    Put(out, 36 + dataBytes, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, channels, 2);
    Put(out, rate, 4);
    // Bytes per second: 44100 Hz mono gives 88200.
    Put(out, rate * channels * 2, 4);
    Put(out, channels * 2, 2);
    Put(out, 16, 2);
    Put(out, "data");
    Put(out, dataBytes, 4);
    for (int16_t s : clip.samples()) Put(out, static_cast<uint16_t>(s), 2);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open also leaves the stream in a failed state, so this test catches that too.
    if (!file) {
        engine::Log::Error("audio: cannot write '" + path.string() + "'");
        return false;
    }
    return true;
}

}  // namespace content
