#pragma once
// A loop of music as data: tempo, length in bars and tracks of patterns, each
// played by a Patch with its own level, pan and effect sends. Rendering makes
// a seamless stereo loop: notes ringing past the last bar sound at the start.
#include <string>
#include <vector>

#include "content/sound/effects.hpp"
#include "content/sound/patch.hpp"
#include "content/sound/waveform.hpp"

namespace content {

struct Track {
    const Patch* patch = nullptr;
    std::string pattern{};  // see pattern.hpp; repeats to fill the track's bars
    int stepsPerBar = 16;
    int firstBar = 0;  // first bar it plays in
    int endBar = -1;   // bar it stops before; -1: the end of the song
    float gain = 1.0f;
    float pan = 0.0f;  // -1 left .. 1 right
    float echoSend = 0.0f;
    float reverbSend = 0.0f;
    float duck = 0.0f;          // 0..1: how far each beat's kick pushes it down
    float gateFraction = 0.9f;  // the held share of each note's steps
    float swing = 0.0f;         // 0..1 of a step that every second step comes late
    int transpose = 0;          // semitones
};

struct Song {
    double bpm = 120.0;
    int bars = 16;
    int beatsPerBar = 4;
    EchoSettings echo{};  // delaySeconds is replaced by echoBeats
    double echoBeats = 0.75;
    ReverbSettings reverb{};
    uint32_t seed = 1;  // for the noise in drums
    std::vector<Track> tracks{};

    double secondsPerBar() const { return beatsPerBar * 60.0 / bpm; }
    double seconds() const { return bars * secondsPerBar(); }
};

Waveform RenderSong(const Song& song, int sampleRate = kSampleRate);

}  // namespace content
