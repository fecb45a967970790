/*
 * Turns WAV files or bytes in memory into clips of 16-bit mono or stereo samples and hands out
 * their frames. Load reads the chunk headers first: a long plain 16-bit file stays on disk and
 * only its place is noted, while other files are decoded whole through SDL. ReadFrames serves both
 * kinds alike and loops past the end. Loading failures are logged and give a clip without samples,
 * which reads as silence.
 */
#include "engine/audio/audio_clip.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>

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
    // A first of -1 skips the walk and leaves fits true, so that SDL reports the error. In a
    // 100-byte file, a chunk at 36 has room for 100 - 36 - 8 = 56 bytes; a claim of 57 ends the
    // walk with false.
    for (Sint64 at = first; first > 0 && fits && at + 8 <= size;) {
        Uint8 chunk[8];
        if (SDL_RWseek(stream, at, RW_SEEK_SET) < 0 || SDL_RWread(stream, chunk, 1, 8) != 8) break;
        // The top byte is widened first, since shifting 0x80 or more by 24 in an int would reach
        // the sign bit and could make the length negative.
        const Sint64 length = chunk[4] | chunk[5] << 8 | chunk[6] << 16 | Sint64{chunk[7]} << 24;
        fits = length <= size - at - 8;
        at += 8 + length + (length & 1);  // chunks are padded to whole words
    }
    // SDL_LoadWAV_RW reads from the current position, so the stream has to go back to the start.
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    return fits;  // anything else is not a WAV file, and SDL says so
}

// Takes over the stream: it is closed here when the chunks do not fit, and otherwise by
// SDL_LoadWAV_RW, whose second argument of 1 closes it on failure too.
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
    // SDL converts in place, so the buffer is len_mult times the input, enough for the largest
    // stage on the way.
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
    // A trailing half frame would make the AudioClip constructor refuse the whole clip: 7 stereo
    // samples are cut to 6.
    samples.resize(samples.size() - samples.size() % channels);
    if (samples.empty()) Log::Warn("audio: '" + name + "' holds no samples");
    return AudioClip(std::move(name), format.freq, channels, std::move(samples));
}

// The layout of a plain 16-bit PCM WAV file, read from its chunks; nothing
// for any other kind (those load whole through SDL).
struct PcmLayout {
    int sampleRate = 0;
    int channels = 0;
    size_t dataOffset = 0;
    size_t dataBytes = 0;
};

uint32_t Le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

std::optional<PcmLayout> ReadPcmLayout(std::ifstream& file) {
    uint8_t riff[12];
    if (!file.read(reinterpret_cast<char*>(riff), sizeof riff) ||
        std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    PcmLayout layout;
    bool pcm16 = false;
    uint8_t header[8];
    while (file.read(reinterpret_cast<char*>(header), sizeof header)) {
        const uint32_t size = Le32(header + 4);
        const std::streamoff body = file.tellg();
        if (std::memcmp(header, "fmt ", 4) == 0 && size >= 16) {
            uint8_t fmt[16];
            if (!file.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return std::nullopt;
            layout.channels = Le16(fmt + 2);
            layout.sampleRate = static_cast<int>(Le32(fmt + 4));
            pcm16 = Le16(fmt) == 1 && Le16(fmt + 14) == 16;
        } else if (std::memcmp(header, "data", 4) == 0) {
            // The size is only what the header claims; Load compares it with the file's real
            // length. A data chunk ahead of the format chunk finds pcm16 still false and gives
            // nothing.
            layout.dataOffset = static_cast<size_t>(body);
            layout.dataBytes = size;
            const bool usable =
                pcm16 && (layout.channels == 1 || layout.channels == 2) && layout.sampleRate > 0;
            return usable ? std::optional(layout) : std::nullopt;
        }
        // Counted from the chunk's start, not from the read position, so it also lands right after
        // a format chunk of which only 16 bytes were read.
        file.seekg(body + size + (size & 1));  // chunks are padded to even sizes
    }
    return std::nullopt;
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
    // Until here the clip carried the full path, for the log messages; its lasting name is the
    // file name without extension.
    clip.name_ = std::move(name);
    return clip;
}

AudioClip AudioClip::LoadWav(std::span<const uint8_t> bytes, std::string name) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return FromSdl(stream, std::move(name));
}

AudioClip AudioClip::Load(const std::filesystem::path& path, double streamAfterSeconds) {
    std::ifstream file(path, std::ios::binary);
    const std::optional<PcmLayout> layout = file ? ReadPcmLayout(file) : std::nullopt;
    if (!layout) return LoadWav(path);
    file.seekg(0, std::ios::end);
    // A file cut short is refused, as a whole load refuses it.
    if (layout->dataBytes > static_cast<size_t>(file.tellg()) - layout->dataOffset) {
        return LoadWav(path);
    }
    const size_t frames = layout->dataBytes / (2 * static_cast<size_t>(layout->channels));
    // Clips up to the limit load whole: with 10 s at 44100 Hz, 441000 frames still do and 441001
    // stream.
    if (static_cast<double>(frames) <= streamAfterSeconds * layout->sampleRate) {
        return LoadWav(path);
    }
    AudioClip clip;
    clip.name_ = path.stem().string();
    clip.sampleRate_ = layout->sampleRate;
    clip.channels_ = layout->channels;
    // Only the path, offset and frame count are kept, so the file has to stay in place and
    // unchanged while the clip is in use.
    clip.stream_ = std::make_shared<const Stream>(
        Stream{.path = path, .dataOffset = layout->dataOffset, .frames = frames});
    return clip;
}

void AudioClip::ReadFrames(size_t first, size_t count, int16_t* out) const {
    const size_t total = frames();
    const auto width = static_cast<size_t>(channels_);
    if (total == 0) {
        std::fill_n(out, count * width, int16_t{0});
        return;
    }
    // Opened anew on each call, so the clip itself holds no read position.
    std::ifstream file;
    if (stream_) file.open(stream_->path, std::ios::binary);
    size_t at = first % total;
    while (count > 0) {
        // Each pass copies up to the end of the clip at most, and the next starts over at 0. With
        // 100 frames, a request for 80 from frame 250 gives 50 from frame 50, then 30 from the
        // start.
        const size_t run = std::min(count, total - at);
        if (!stream_) {
            std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(at * width), run * width,
                        out);
        } else {
            // Samples are little-endian in the file, as on every platform the game runs on.
            file.seekg(static_cast<std::streamoff>(stream_->dataOffset + at * width * 2));
            const auto bytes = static_cast<std::streamsize>(run * width * 2);
            if (!file.read(reinterpret_cast<char*>(out), bytes)) {
                // A failed read, or a file that did not open, gives silence for this run; clearing
                // the error state lets the next pass seek and read again.
                std::fill_n(out, run * width, int16_t{0});
                file.clear();
            }
        }
        out += run * width;
        count -= run;
        at = 0;
    }
}

}  // namespace engine
