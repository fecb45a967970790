#pragma once
// A sound in memory: 16-bit PCM, mono or stereo, at any sample rate. Clips are
// immutable once made and shared between the sources that play them.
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

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    size_t frames() const { return channels_ ? samples_.size() / channels_ : 0; }
    double lengthSeconds() const {
        return sampleRate_ ? static_cast<double>(frames()) / sampleRate_ : 0.0;
    }
    bool empty() const { return samples_.empty(); }
    const std::vector<int16_t>& samples() const { return samples_; }

    std::shared_ptr<NativeData>& native() const { return native_; }

  private:
    std::string name_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::vector<int16_t> samples_;
    mutable std::shared_ptr<NativeData> native_;
};

}  // namespace engine
