#pragma once
// A sound: 16-bit PCM, mono or stereo, at any sample rate, held in memory or
// read from its file as it plays (a long recording). Clips are immutable once
// made and shared between the sources that play them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // The output device's copy of the samples, made on first play and freed with
    // the clip (or with the device, whichever goes first).
    struct NativeData {
        virtual ~NativeData() = default;
    };

    AudioClip() = default;
    // Samples are interleaved by channel. Channels other than 1 or 2, a rate that
    // is not positive or a sample count that is not a whole number of frames log
    // an error and give an empty clip.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    // Any encoding SDL reads (PCM, float, ADPCM...) is converted to 16-bit with
    // its rate kept; more than two channels are mixed down to stereo. A missing
    // or malformed file logs why and gives an empty clip, which plays as silence.
    static AudioClip LoadWav(const std::filesystem::path& path);
    static AudioClip LoadWav(std::span<const uint8_t> bytes, std::string name);
    // A 16-bit PCM WAV file longer than `streamAfterSeconds` is read as it
    // plays; any other file loads whole, as LoadWav.
    static AudioClip Load(const std::filesystem::path& path, double streamAfterSeconds);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    size_t frames() const {
        return stream_ ? stream_->frames : channels_ ? samples_.size() / channels_ : 0;
    }
    double lengthSeconds() const {
        return sampleRate_ ? static_cast<double>(frames()) / sampleRate_ : 0.0;
    }
    bool empty() const { return frames() == 0; }
    bool streamed() const { return stream_ != nullptr; }
    // The samples of a clip held in memory; none for a streamed one.
    const std::vector<int16_t>& samples() const { return samples_; }
    // `count` frames from `first` on into `out` (count * channels samples),
    // going on from the start past the end, as a loop does. A file that can no
    // longer be read gives silence.
    void ReadFrames(size_t first, size_t count, int16_t* out) const;

    std::shared_ptr<NativeData>& native() const { return native_; }

  private:
    struct Stream {
        std::filesystem::path path;
        size_t dataOffset = 0;  // bytes from the file's start to the first sample
        size_t frames = 0;
    };

    std::string name_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::vector<int16_t> samples_;
    std::shared_ptr<const Stream> stream_;
    mutable std::shared_ptr<NativeData> native_;
};

}  // namespace engine
