#pragma once
// The sound card, through OpenAL Soft: one context on the default device, a
// set of channels (OpenAL sources) that play clips, and the clips' sample
// buffers. Only engine/audio sees this class; the rest of the program talks to
// AudioSource and AudioListener.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class OpenALOutput {
  public:
    // Opens the default device, or returns null and puts the reason in `failure`.
    static std::unique_ptr<OpenALOutput> Open(std::string& failure);
    ~OpenALOutput();
    OpenALOutput(const OpenALOutput&) = delete;
    OpenALOutput& operator=(const OpenALOutput&) = delete;

    const std::string& deviceName() const { return deviceName_; }

    // A new channel, or -1 when the device has no more sources.
    int CreateChannel();
    // Plays the clip from its start; a paused channel is loaded but held.
    void Start(int channel, const AudioClip& clip, float gain, float pitch, bool loop, bool paused);
    void SetParams(int channel, float gain, float pitch, bool loop);
    void Pause(int channel);
    void Resume(int channel);
    void Stop(int channel);
    // The OpenAL source name behind a channel, for tests that read it back.
    unsigned sourceName(int channel) const;

    struct Device;  // the device, its context and its buffers; defined in the .cpp

  private:
    explicit OpenALOutput(std::shared_ptr<Device> device);
    unsigned BufferFor(const AudioClip& clip);

    std::shared_ptr<Device> device_;
    std::vector<unsigned> sources_;
    std::string deviceName_;
};

}  // namespace engine
