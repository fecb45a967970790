/*
 * Renders one note of a Patch into a buffer of samples. For each frame RenderNote works out the
 * pitch from glide, drop and vibrato, feeds it to the sources, filters their sum, then applies
 * tremolo, envelope, velocity and gain. Oscillators and filter start afresh with each note, but
 * the noise generator belongs to the caller, so a note's noise depends on what was rendered before
 * it.
 */
#include "content/sound/patch.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sound/waveform.hpp"

namespace content {
namespace {
constexpr int kFilterRetuneFrames = 16;  // fine enough for sweeps, cheap enough for pads
constexpr float kMiddleC = 261.63f;

float Cents(float cents) {
    return std::exp2(cents / 1200.0f);
}

}  // namespace

float NoteHz(int midiNote) {
    // MIDI note 69 is A4 at 440 Hz and 12 semitones double the pitch, so 81 gives 880 Hz.
    return 440.0f * std::exp2((static_cast<float>(midiNote) - 69.0f) / 12.0f);
}

std::vector<float> RenderNote(const Patch& patch, const Note& note, int sampleRate, Noise& noise) {
    const float baseHz = note.hz > 0.0f ? note.hz : patch.hitHz;
    const float length = patch.amp.Length(note.gate);
    std::vector<float> out(FramesFor(length, sampleRate));
    Oscillator osc1(patch.wave);
    // Starting a quarter cycle in keeps the two oscillators from beginning in step.
    Oscillator osc2(patch.wave2, 0.25);
    Oscillator modulator(Wave::Sine);
    Biquad filter;
    // Working in octaves makes the glide even to the ear: 220 to 880 Hz is 2 octaves, so halfway
    // through the gate it is at 440 Hz.
    const float glideOctaves =
        note.glideToHz > 0.0f && baseHz > 0.0f ? std::log2(note.glideToHz / baseHz) : 0.0f;
    const float trackOctaves =
        baseHz > 0.0f ? patch.filter.keyTrack * std::log2(baseHz / kMiddleC) : 0.0f;
    const float ratio2 = std::exp2(patch.interval2 / 12.0f) * Cents(patch.detuneCents);
    double fmPhase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        // Stays at 1 after the gate, so glide and sweep hold their end values through the release.
        const float held = std::min(t / std::max(note.gate, 1e-4f), 1.0f);
        float hz = baseHz * std::exp2(glideOctaves * held);
        if (patch.pitchDropSemitones != 0.0f) {
            hz *= std::exp2(patch.pitchDropSemitones / 12.0f *
                            std::exp(-t / std::max(patch.pitchDropSeconds, 1e-4f)));
        }
        if (patch.vibratoCents > 0.0f && t > patch.vibratoDelaySeconds) {
            // Vibrato fades in over 0.2 s after its delay.
            const float ramp = std::min((t - patch.vibratoDelaySeconds) / 0.2f, 1.0f);
            hz *= Cents(ramp * patch.vibratoCents *
                        std::sin(2.0f * std::numbers::pi_v<float> * patch.vibratoHz * t));
        }
        float value;
        if (patch.fmRatio > 0.0f) {
            const float index = patch.fmIndex * std::exp(-t / patch.fmDecaySeconds);
            const float mod = modulator.Next(hz * patch.fmRatio, sampleRate, noise);
            fmPhase += static_cast<double>(hz) / sampleRate;
            fmPhase -= std::floor(fmPhase);
            value = patch.level *
                    static_cast<float>(std::sin(2.0 * std::numbers::pi * fmPhase + index * mod));
        } else {
            value = patch.level * osc1.Next(hz, sampleRate, noise);
        }
        if (patch.level2 > 0.0f) value += patch.level2 * osc2.Next(hz * ratio2, sampleRate, noise);
        if (patch.noise > 0.0f) value += patch.noise * noise.Next();
        // Frame 0 is included, so the filter is tuned before its first sample.
        if (i % kFilterRetuneFrames == 0 && patch.filter.type != FilterType::None) {
            const FilterShape& f = patch.filter;
            const float octaves = trackOctaves + f.sweepOctaves * held +
                                  f.envelopeOctaves * std::exp(-t / f.envelopeSeconds);
            filter.Set(f.type, f.cutoffHz * std::exp2(octaves), f.q, sampleRate);
        }
        value = filter.Process(value);
        if (patch.tremoloDepth > 0.0f) {
            // Swings between 1 and 1 - tremoloDepth, starting at 1.
            value *= 1.0f -
                     patch.tremoloDepth * 0.5f *
                         (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * patch.tremoloHz * t));
        }
        out[i] = value * patch.amp.Level(t, note.gate) * note.velocity * patch.gain;
    }
    return out;
}

}  // namespace content
