/*
 * Plays clips on OpenAL sources, each addressed by its channel, an index shared by sources_ and
 * streams_. A clip held in memory is uploaded once into a buffer that the clip itself keeps and
 * later plays reuse. A streamed clip instead gets a small ring of buffers owned by its channel,
 * filled in Start and then again by FeedStreams as the source finishes them, so FeedStreams has to
 * be called regularly. Buffers are deleted only after the source using them has been stopped and
 * detached, since OpenAL refuses to delete a buffer in use.
 */
#include "engine/audio/openal_output.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.hpp"

namespace engine {

// Plain handles with no destructor, so Open's failure paths and ~OpenALOutput release them by
// hand. BufferData watches this object to learn whether its buffer still exists.
struct OpenALOutput::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::unordered_set<ALuint> buffers;  // every live buffer, freed at close at the latest
};

namespace {

// A clip's samples on one device; the clip keeps it while it lives.
struct BufferData final : AudioClip::NativeData {
    std::weak_ptr<OpenALOutput::Device> device;
    ALuint buffer = 0;
    ~BufferData() override {
        // A clip may outlive the output. By then the output has deleted the buffer with its
        // context, and no OpenAL call may be made for it.
        if (auto alive = device.lock()) {
            alDeleteBuffers(1, &buffer);
            alive->buffers.erase(buffer);
        }
    }
};

void ReportError(const char* what) {
    // Reading the error also clears it, so a later check does not see this one again.
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log::Warn(std::string("audio: ") + what + " failed: " + alGetString(error));
    }
}

}  // namespace

std::unique_ptr<OpenALOutput> OpenALOutput::Open(std::string& failure) {
    auto device = std::make_shared<Device>();
    device->device = alcOpenDevice(nullptr);
    if (!device->device) {
        failure = "no audio output device could be opened";
        return nullptr;
    }
    device->context = alcCreateContext(device->device, nullptr);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        failure = "the audio device refused a context";
        if (device->context) alcDestroyContext(device->context);
        alcCloseDevice(device->device);
        return nullptr;
    }
    // Every sound of the game is flat (no 3D placement), so distance plays no part.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<OpenALOutput>(new OpenALOutput(std::move(device)));
}

OpenALOutput::OpenALOutput(std::shared_ptr<Device> device) : device_(std::move(device)) {
    const ALCchar* name = alcGetString(device_->device, ALC_DEVICE_SPECIFIER);
    deviceName_ = name ? name : "default";
}

// The order matters: sources let go of their buffers, then sources and buffers are deleted while
// the context is still current, and the context is released before it is destroyed and the device
// closed.
OpenALOutput::~OpenALOutput() {
    alcMakeContextCurrent(device_->context);
    for (size_t channel = 0; channel < sources_.size(); ++channel) {
        alSourceStop(sources_[channel]);
        alSourcei(sources_[channel], AL_BUFFER, 0);
        EndStream(static_cast<int>(channel));
    }
    alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (ALuint buffer : device_->buffers) alDeleteBuffers(1, &buffer);
    device_->buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device_->context);
    alcCloseDevice(device_->device);
}

int OpenALOutput::CreateChannel() {
    // Clears an error left by earlier calls, so the check below judges alGenSources alone.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return -1;
    // Relative to the listener at distance zero, so the sound stays centred wherever the listener
    // is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    sources_.push_back(source);
    // Grows together with sources_, so one channel number indexes both.
    streams_.emplace_back();
    return static_cast<int>(sources_.size()) - 1;
}

// Returns the clip's buffer on this device, uploading the samples on first use. A failure returns
// 0, which OpenAL takes as no buffer, so the channel stays silent; nothing is stored then, and the
// next play tries again.
unsigned OpenALOutput::BufferFor(const AudioClip& clip) {
    if (auto* data = dynamic_cast<BufferData*>(clip.native().get())) {
        // Data made for another device, or one already closed, does not match, and the clip is
        // uploaded anew.
        if (data->device.lock() == device_) return data->buffer;
    }
    alGetError();
    auto data = std::make_shared<BufferData>();
    alGenBuffers(1, &data->buffer);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warn("audio: no buffer for clip '" + clip.name() + "'; it plays as silence");
        return 0;
    }
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(data->buffer, format, clip.samples().data(),
                 static_cast<ALsizei>(clip.samples().size() * sizeof(int16_t)), clip.sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        Log::Warn("audio: the device refused the samples of clip '" + clip.name() + "'");
        alDeleteBuffers(1, &data->buffer);
        return 0;
    }
    data->device = device_;
    device_->buffers.insert(data->buffer);
    clip.native() = data;
    return data->buffer;
}

void OpenALOutput::Start(int channel, const AudioClip& clip, float gain, float pitch, bool loop,
                         bool paused) {
    const ALuint source = sources_[channel];
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    // Comes after the stop and the detach, as the old stream's buffers cannot be deleted while
    // queued.
    EndStream(channel);
    if (clip.streamed()) {
        StartStream(channel, clip, loop, paused);
    } else {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    }
    // Has to follow StartStream: SetParams looks for the channel's stream to decide whether OpenAL
    // may do the looping.
    SetParams(channel, gain, pitch, loop);
    if (!paused) alSourcePlay(source);
    ReportError("starting a sound");
}

void OpenALOutput::StartStream(int channel, const AudioClip& clip, bool loop, bool paused) {
    auto stream = std::make_unique<Stream>();
    stream->clip = clip;
    stream->loop = loop;
    stream->held = paused;
    alGenBuffers(kStreamBuffers, stream->buffers);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warn("audio: no buffers to stream clip '" + clip.name() + "'; it plays as silence");
        return;
    }
    // Counts the buffers that got data. A short clip that does not loop may fill fewer than all;
    // the rest stay unqueued and are deleted with the stream.
    int queued = 0;
    while (queued < kStreamBuffers && Fill(*stream, stream->buffers[queued])) ++queued;
    alSourceQueueBuffers(sources_[channel], queued, stream->buffers);
    streams_[channel] = std::move(stream);
}

bool OpenALOutput::Fill(Stream& stream, unsigned buffer) {
    const AudioClip& clip = stream.clip;
    const size_t total = clip.frames();
    if (total == 0 || stream.ended || (!stream.loop && stream.nextFrame >= total)) return false;
    size_t frames = static_cast<size_t>(kStreamBufferSeconds * clip.sampleRate());
    if (!stream.loop) frames = std::min(frames, total - stream.nextFrame);
    fillBuffer_.resize(frames * static_cast<size_t>(clip.channels()));
    clip.ReadFrames(stream.nextFrame, frames, fillBuffer_.data());
    stream.queuedFrom.push_back(stream.nextFrame);
    // With 100000 frames at 44100 Hz a buffer takes 11025. From frame 96000 a looping clip wraps
    // to 7025, while one that does not loop reads only the last 4000 and lands on 0.
    stream.nextFrame = (stream.nextFrame + frames) % total;
    // Without looping, 0 here means the end was reached, not a fresh start; the flag keeps the
    // next call from reading the clip again.
    if (!stream.loop && stream.nextFrame == 0) stream.ended = true;
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, fillBuffer_.data(),
                 static_cast<ALsizei>(fillBuffer_.size() * sizeof(int16_t)), clip.sampleRate());
    return true;
}

void OpenALOutput::FeedStreams() {
    for (size_t channel = 0; channel < streams_.size(); ++channel) {
        Stream* stream = streams_[channel].get();
        if (!stream) continue;
        const ALuint source = sources_[channel];
        ALint processed = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
        bool queuedMore = false;
        for (; processed > 0; --processed) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            // OpenAL hands buffers back in the order they were queued, so the oldest entry belongs
            // to this one.
            if (!stream->queuedFrom.empty()) stream->queuedFrom.pop_front();
            // With nothing left to read the buffer stays out of the queue, which drains until the
            // source stops by itself.
            if (!Fill(*stream, buffer)) continue;
            alSourceQueueBuffers(source, 1, &buffer);
            queuedMore = true;
        }
        // A stall longer than the queue stops the source; it goes on where it ran dry.
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // Requiring new data keeps a clip that has finished from being started again.
        if (queuedMore && state == AL_STOPPED && !stream->held) alSourcePlay(source);
    }
    ReportError("streaming a sound");
}

// The caller must have stopped the source and detached its buffers first. Does nothing for a
// channel that is not streaming.
void OpenALOutput::EndStream(int channel) {
    if (!streams_[channel]) return;
    alDeleteBuffers(kStreamBuffers, streams_[channel]->buffers);
    streams_[channel].reset();
}

void OpenALOutput::SetParams(int channel, float gain, float pitch, bool loop) {
    const ALuint source = sources_[channel];
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    // A streamed clip loops by reading on from its start; looping the queue would repeat it.
    if (Stream* stream = streams_[channel].get()) {
        // Once the queue holds the loop's start again, the sound ends with what is queued.
        if (stream->loop && !loop && !stream->queuedFrom.empty() &&
            stream->nextFrame < stream->queuedFrom.front()) {
            // A next frame behind the oldest queued one means reading has wrapped: with 62925 the
            // oldest queued start and 7025 next, the loop's start is already queued. Reading on
            // would play nearly the whole clip once more.
            stream->ended = true;
        }
        stream->loop = loop;
        loop = false;
    }
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALOutput::Pause(int channel) {
    // Set whatever the source's state: one that has just run dry is not playing, and FeedStreams
    // would otherwise start it during the pause.
    if (streams_[channel]) streams_[channel]->held = true;
    ALint state = 0;
    alGetSourcei(sources_[channel], AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) alSourcePause(sources_[channel]);
}

void OpenALOutput::Resume(int channel) {
    if (streams_[channel]) streams_[channel]->held = false;
    ALint state = 0;
    alGetSourcei(sources_[channel], AL_SOURCE_STATE, &state);
    // A source that already ran out stays stopped: playing it again would restart it.
    if (state == AL_PAUSED || state == AL_INITIAL) alSourcePlay(sources_[channel]);
}

void OpenALOutput::Stop(int channel) {
    alSourceStop(sources_[channel]);
    alSourcei(sources_[channel], AL_BUFFER, 0);
    EndStream(channel);
}

unsigned OpenALOutput::sourceName(int channel) const {
    // A voice without a channel passes -1 and gets 0, which names no source.
    return channel >= 0 ? sources_[channel] : 0;
}

}  // namespace engine
