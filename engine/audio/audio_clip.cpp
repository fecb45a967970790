#include "engine/audio/audio_clip.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// SDL sets aside as many bytes as a chunk's header claims before reading it, so
// a file of a hundred bytes claiming four gigabytes of samples would ask for them.
// True when every chunk of a RIFF file fits in what the stream holds.
bool ChunksFit(SDL_RWops* stream) {
    const Sint64 size = SDL_RWsize(stream);
    Uint8 header[12];
    const bool read = size >= 12 && SDL_RWread(stream, header, 1, 12) == 12;
    // SDL also takes a file that starts at its "WAVE" mark, without the RIFF header.
    const Sint64 first = !read                                 ? -1
                         : std::memcmp(header, "RIFF", 4) == 0 ? 12
                         : std::memcmp(header, "WAVE", 4) == 0 ? 4
                                                               : -1;
    bool fits = true;
    for (Sint64 at = first; first > 0 && fits && at + 8 <= size;) {
        Uint8 chunk[8];
        if (SDL_RWseek(stream, at, RW_SEEK_SET) < 0 || SDL_RWread(stream, chunk, 1, 8) != 8) break;
        const Sint64 length = chunk[4] | chunk[5] << 8 | chunk[6] << 16 | Sint64{chunk[7]} << 24;
        fits = length <= size - at - 8;
        at += 8 + length + (length & 1);  // chunks are padded to whole words
    }
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    return fits;  // anything else is not a WAV file, and SDL says so
}

AudioClip FromSdl(SDL_RWops* stream, std::string name) {
    if (!stream) {
        Log::Error("audio: cannot open '" + name + "': " + SDL_GetError());
        return {};
    }
    if (!ChunksFit(stream)) {
        SDL_RWclose(stream);
        Log::Error("audio: '" + name + "' claims more data than the file holds");
        return {};
    }
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(stream, 1, &format, &data, &bytes)) {
        Log::Error("audio: '" + name + "' is not a readable WAV file: " + SDL_GetError());
        return {};
    }
    const int channels = format.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, channels,
                          format.freq) < 0) {
        Log::Error("audio: '" + name +
                   "' has a sample format that cannot be converted: " + SDL_GetError());
        SDL_FreeWAV(data);
        return {};
    }
    // A file with an empty data chunk has no buffer at all: nothing to copy from.
    std::vector<Uint8> work(static_cast<size_t>(bytes) * std::max(cvt.len_mult, 1));
    std::copy_n(data, bytes, work.begin());
    SDL_FreeWAV(data);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error("audio: '" + name + "' could not be converted: " + SDL_GetError());
        return {};
    }
    const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes;
    std::vector<int16_t> samples(outBytes / sizeof(int16_t));
    std::copy_n(work.begin(), samples.size() * sizeof(int16_t),
                reinterpret_cast<Uint8*>(samples.data()));
    samples.resize(samples.size() - samples.size() % channels);
    if (samples.empty()) Log::Warn("audio: '" + name + "' holds no samples");
    return AudioClip(std::move(name), format.freq, channels, std::move(samples));
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0 || samples.size() % channels != 0) {
        Log::Error("audio: clip '" + name_ + "' has an unsupported layout (" +
                   std::to_string(channels) + " channels at " + std::to_string(sampleRate) +
                   " Hz, " + std::to_string(samples.size()) + " samples); it plays as silence");
        return;
    }
    sampleRate_ = sampleRate;
    channels_ = channels;
    samples_ = std::move(samples);
}

AudioClip AudioClip::LoadWav(const std::filesystem::path& path) {
    std::string name = path.stem().string();
    SDL_RWops* stream = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!stream) {
        Log::Error("audio: cannot open '" + path.string() + "': " + SDL_GetError());
        return {};
    }
    AudioClip clip = FromSdl(stream, path.string());
    clip.name_ = std::move(name);
    return clip;
}

AudioClip AudioClip::LoadWav(std::span<const uint8_t> bytes, std::string name) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return FromSdl(stream, std::move(name));
}

}  // namespace engine
