/*
 * Renders a Song into one seamless stereo loop. RenderTrack walks a track's pattern over its bars
 * and renders each sounding step, and MixNote adds the note to the shared buses, wrapping past the
 * end back to the start. After the last track, RenderSong runs the two send buses through echo and
 * reverb and adds the results to the dry sound. Tracks draw on one noise generator in turn, so
 * their order affects the drums' noise.
 */
#include "content/sound/song.hpp"

#include <cmath>
#include <numbers>

#include "content/sound/pattern.hpp"

namespace content {
namespace {

// Left and right are the dry mix; echo and reverb are mono sends. Each is one loop long.
struct Buses {
    std::vector<float> left, right, echo, reverb;
};

// Gain over one beat for tracks that give way to the kick: a 5 ms dip, then a
// recovery, continuous so sustained chords never click.
float DuckCurve(double secondsIntoBeat, float depth) {
    constexpr double kDip = 0.005, kRecover = 0.09;
    if (secondsIntoBeat < kDip) return 1.0f - depth * static_cast<float>(secondsIntoBeat / kDip);
    // With depth 0.6 the gain is 0.4 at the bottom of the dip and back to about 0.78 after another
    // 90 ms.
    return 1.0f - depth * static_cast<float>(std::exp(-(secondsIntoBeat - kDip) / kRecover));
}

void MixNote(Buses& buses, const Track& track, const std::vector<float>& note, ptrdiff_t start,
             double secondsPerBeat, int sampleRate) {
    const auto size = static_cast<ptrdiff_t>(buses.left.size());
    // Equal-power panning: the centre gives both sides about 0.707, and -1 gives an angle of 0, so
    // left only.
    const float angle = (track.pan + 1.0f) * 0.25f * std::numbers::pi_v<float>;
    const float gainL = std::cos(angle) * track.gain;
    const float gainR = std::sin(angle) * track.gain;
    for (size_t i = 0; i < note.size(); ++i) {
        // The second modulo keeps the index valid for a negative start.
        const ptrdiff_t at = ((start + static_cast<ptrdiff_t>(i)) % size + size) % size;
        float v = note[i];
        if (track.duck > 0.0f) {
            // Uses the wrapped position, so a ringing tail ducks with the beats it lands on.
            const double t = static_cast<double>(at) / sampleRate;
            v *= DuckCurve(std::fmod(t, secondsPerBeat), track.duck);
        }
        buses.left[at] += v * gainL;
        buses.right[at] += v * gainR;
        // Sends follow the track's gain and ducking but ignore its pan.
        buses.echo[at] += v * track.echoSend * track.gain;
        buses.reverb[at] += v * track.reverbSend * track.gain;
    }
}

void RenderTrack(Buses& buses, const Song& song, const Track& track, Noise& noise, int sampleRate) {
    const std::vector<Step> steps = ParsePattern(track.pattern);
    if (steps.empty()) return;
    const int endBar = track.endBar < 0 ? song.bars : track.endBar;
    const double stepSeconds = song.secondsPerBar() / track.stepsPerBar;
    const int totalSteps = (endBar - track.firstBar) * track.stepsPerBar;
    for (int s = 0; s < totalSteps; ++s) {
        // The pattern repeats from the track's first bar, not from the start of the song.
        const Step& step = steps[s % steps.size()];
        if (step.velocity <= 0.0f) continue;
        // Counted from the song's start, so swing delays the same steps in every track with equal
        // stepsPerBar.
        const int globalStep = track.firstBar * track.stepsPerBar + s;
        double start = globalStep * stepSeconds;
        if (globalStep % 2 == 1) start += track.swing * stepSeconds;
        const float gate = static_cast<float>(step.length * stepSeconds * track.gateFraction);
        std::vector<int> pitches = step.notes;
        // The -1 marks an unpitched hit: it becomes hz 0, which makes RenderNote use the patch's
        // hitHz, untouched by transpose.
        if (step.hit) pitches = {-1};
        for (int midi : pitches) {
            const Note note{.start = start,
                            .gate = gate,
                            .hz = midi < 0 ? 0.0f : NoteHz(midi + track.transpose),
                            .velocity = step.velocity};
            MixNote(buses, track, RenderNote(*track.patch, note, sampleRate, noise),
                    static_cast<ptrdiff_t>(std::llround(start * sampleRate)), 60.0 / song.bpm,
                    sampleRate);
        }
    }
}

}  // namespace

Waveform RenderSong(const Song& song, int sampleRate) {
    const size_t frames = FramesFor(song.seconds(), sampleRate);
    Buses buses{std::vector<float>(frames), std::vector<float>(frames), std::vector<float>(frames),
                std::vector<float>(frames)};
    Noise noise(song.seed);
    for (const Track& track : song.tracks) RenderTrack(buses, song, track, noise, sampleRate);

    EchoSettings echo = song.echo;
    // Tied to the tempo: 0.75 beats at 120 bpm is 0.375 s.
    echo.delaySeconds = song.echoBeats * 60.0 / song.bpm;
    const std::vector<float> echoes = LoopedPingPong(buses.echo, echo, sampleRate);
    const std::vector<float> room = LoopedReverb(buses.reverb, song.reverb, sampleRate);

    Waveform wave;
    wave.sampleRate = sampleRate;
    wave.channels = 2;
    wave.samples.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        // Both effects return interleaved stereo, while the dry buses hold one side each.
        wave.samples[2 * i] = buses.left[i] + echoes[2 * i] + room[2 * i];
        wave.samples[2 * i + 1] = buses.right[i] + echoes[2 * i + 1] + room[2 * i + 1];
    }
    return wave;
}

}  // namespace content
