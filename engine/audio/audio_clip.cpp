/*
 * Decodes WAV data through SDL into 16-bit samples. Both loaders open a stream and hand it to
 * FromSdl, which converts the data and passes it to the constructor, where the layout is checked.
 * Failures along the way are logged and end in an empty clip.
 */
#include "engine/audio/audio_clip.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.hpp"

namespace engine {
namespace {

AudioClip FromSdl(SDL_RWops* stream, std::string name) {
    if (!stream) {
        Log::Error("audio: cannot open '" + name + "': " + SDL_GetError());
        return {};
    }
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    // The 1 makes SDL close the stream, also on failure, so it must not be used or closed after
    // this.
    if (!SDL_LoadWAV_RW(stream, 1, &format, &data, &bytes)) {
        Log::Error("audio: '" + name + "' is not a readable WAV file: " + SDL_GetError());
        return {};
    }
    const int channels = format.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    // The rate is the same on both sides, so only sample format and channel count change.
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, channels,
                          format.freq) < 0) {
        Log::Error("audio: '" + name +
                   "' has a sample format that cannot be converted: " + SDL_GetError());
        SDL_FreeWAV(data);
        return {};
    }
    // SDL converts in place, so the buffer needs room for the largest stage: 8-bit mono, for
    // instance, doubles in size.
    std::vector<Uint8> work(static_cast<size_t>(bytes) * std::max(cvt.len_mult, 1));
    std::memcpy(work.data(), data, bytes);
    // Freed as soon as it is copied, so the return below has nothing to clean up.
    SDL_FreeWAV(data);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error("audio: '" + name + "' could not be converted: " + SDL_GetError());
        return {};
    }
    // SDL sets len_cvt only when a conversion runs.
    const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes;
    std::vector<int16_t> samples(outBytes / sizeof(int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
    // Drops a partial last frame, which the constructor would reject: 7 stereo samples become 6.
    samples.resize(samples.size() - samples.size() % channels);
    if (samples.empty()) Log::Warn("audio: '" + name + "' holds no samples");
    return AudioClip(std::move(name), format.freq, channels, std::move(samples));
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)) {
    // The channel test comes first, so the remainder is never taken with zero.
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
    // FromSdl was given the full path for its log messages; the clip itself is named by the file
    // stem, even when it came back empty.
    clip.name_ = std::move(name);
    return clip;
}

AudioClip AudioClip::LoadWav(std::span<const uint8_t> bytes, std::string name) {
    // The bytes only have to outlive this call, since FromSdl reads them before it returns.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return FromSdl(stream, std::move(name));
}

}  // namespace engine
