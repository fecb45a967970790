#pragma once
// The sound card, through OpenAL Soft: one context on the default device, a
// set of channels (OpenAL sources) that play clips, and the clips' sample
// buffers. Only engine/audio sees this class; the rest of the program talks to
// AudioSource and AudioListener.
#include <deque>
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
    // Tops up the channels that play streamed clips; called once a frame.
    void FeedStreams();

    struct Device;  // the device, its context and its buffers; defined in the .cpp

    // A streamed clip keeps this many buffers of this length queued: a frame
    // may stall for nearly a second before the sound runs dry.
    static constexpr int kStreamBuffers = 4;
    static constexpr double kStreamBufferSeconds = 0.25;

  private:
    // A channel playing a streamed clip: its own buffers, refilled in turn.
    struct Stream {
        AudioClip clip;  // a streamed clip's copy holds no samples
        unsigned buffers[kStreamBuffers] = {};
        std::deque<size_t> queuedFrom;  // the first frame of each queued buffer, oldest first
        size_t nextFrame = 0;
        bool loop = false;
        bool held = false;  // paused: running dry is not a stall to recover from
        bool ended = false;
    };

    explicit OpenALOutput(std::shared_ptr<Device> device);
    unsigned BufferFor(const AudioClip& clip);
    void StartStream(int channel, const AudioClip& clip, bool loop, bool paused);
    // Fills a buffer with the stream's next stretch; false once a clip that
    // does not loop has nothing left.
    bool Fill(Stream& stream, unsigned buffer);
    void EndStream(int channel);

    std::shared_ptr<Device> device_;
    std::vector<unsigned> sources_;
    std::vector<std::unique_ptr<Stream>> streams_;  // by channel; null unless streaming
    std::vector<int16_t> fillBuffer_;
    std::string deviceName_;
};

}  // namespace engine
