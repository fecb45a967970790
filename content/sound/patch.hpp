#pragma once
// One instrument sound as data (two oscillators, noise, optional FM, pitch
// drop, vibrato, tremolo, a filter with its own envelope, a loudness envelope)
// and the rendering of one note of it. Drums, basses, leads, pads, bells and
// every one-shot effect are all Patches.
#include <vector>

#include "content/sound/envelope.hpp"
#include "content/sound/filter.hpp"
#include "content/sound/oscillator.hpp"

namespace content {

struct FilterShape {
    FilterType type = FilterType::None;
    float cutoffHz = 2000.0f;
    float q = 0.707f;
    float envelopeOctaves = 0.0f;  // extra cutoff at the note's start, dying away
    float envelopeSeconds = 0.1f;  // how fast that extra dies (time constant)
    float sweepOctaves = 0.0f;     // cutoff change across the gate, for whooshes
    float keyTrack = 0.0f;         // 1: the cutoff moves with the note (middle C = as set)
};

struct Patch {
    Wave wave = Wave::Saw;
    float level = 1.0f;  // of the first oscillator
    Wave wave2 = Wave::Saw;
    float level2 = 0.0f;              // of the second oscillator
    float detuneCents = 0.0f;         // of the second oscillator
    float interval2 = 0.0f;           // second oscillator's offset in semitones (-12: sub octave)
    float noise = 0.0f;               // white noise mixed in
    float fmRatio = 0.0f;             // >0: the first oscillator becomes a sine phase-modulated
    float fmIndex = 0.0f;             //     at this ratio and depth, the depth falling with
    float fmDecaySeconds = 1.0f;      //   this time constant (bells, electric piano, metal)
    float pitchDropSemitones = 0.0f;  // starts this much higher and falls (drums, zaps)
    float pitchDropSeconds = 0.03f;
    float vibratoHz = 0.0f;
    float vibratoCents = 0.0f;
    float vibratoDelaySeconds = 0.0f;
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;  // 0..1
    float hitHz = 0.0f;         // the pitch of an unpitched hit ('x' in a drum pattern)
    Adsr amp{};
    FilterShape filter{};
    float gain = 1.0f;
};

struct Note {
    double start = 0.0;      // seconds
    float gate = 0.1f;       // seconds held
    float hz = 0.0f;         // 0: the patch's hitHz
    float glideToHz = 0.0f;  // >0: glides (exponentially) to this pitch across the gate
    float velocity = 1.0f;
};

// The note from its start to the end of its release.
std::vector<float> RenderNote(const Patch& patch, const Note& note, int sampleRate, Noise& noise);

float NoteHz(int midiNote);

}  // namespace content
