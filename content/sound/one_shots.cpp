// The one-shot effects: interface sounds, the countdown, pickups, rewards,
// hits, the gear change and the horn. Each is a few layers (a patch and one note of it).
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "content/sound/clip_recipes.hpp"
#include "content/sound/patch.hpp"

namespace content {
namespace {

// The patch says what a sound is like, the note when, how long and at what pitch it plays. A
// note's start counts from the start of the clip, so layers overlap or follow one another by their
// starts alone.
struct Layer {
    Patch patch;
    Note note;
};

struct OneShot {
    std::string_view name;
    // Length of the clip. What a layer still has to play past it is cut, so it has to cover the
    // latest start plus gate plus release: the horn's 0.45 + 0.07 = 0.52 s fits in its 0.6.
    double seconds;
    float peak;
    std::vector<Layer> layers;
    float drive = 0.0f;  // > 0: saturates the sum this hard, for a denser, louder hit
};

// --- Building blocks ---
Patch Blip(Wave wave, float decay) {
    // The second oscillator is a sine 12 semitones up, so a C6 at 1046.5 Hz also sounds at 2093
    // Hz. Sustain is 0, so a long gate does not hold the note beyond its decay.
    return {.wave = wave,
            .wave2 = Wave::Sine,
            .level2 = 0.4f,
            .interval2 = 12.0f,
            .amp = {.attack = 0.002f, .decay = decay, .sustain = 0.0f, .release = 0.03f},
            .filter = {.type = FilterType::LowPass, .cutoffHz = 6000.0f}};
}

// Level 0 mutes the first oscillator and level2 keeps its default of 0, so only filtered noise is
// left. The note's pitch then goes unheard, which is why these layers pass 0 for it; hz picks the
// centre of the band instead.
Patch Click(float hz, float decay) {
    return {.level = 0.0f,
            .noise = 1.0f,
            .amp = {.attack = 0.001f, .decay = decay, .sustain = 0.0f, .release = 0.01f},
            .filter = {.type = FilterType::BandPass, .cutoffHz = hz, .q = 1.2f}};
}

// A whole-number ratio keeps the overtones in tune with the note. The modulation dies away with a
// time constant of 0.12 s, so the strike is bright and the tail close to a plain sine.
Patch Bell(float decay) {
    return {.wave = Wave::Sine,
            .fmRatio = 2.0f,
            .fmIndex = 1.8f,
            .fmDecaySeconds = 0.12f,
            .amp = {.attack = 0.002f, .decay = decay, .sustain = 0.0f, .release = 0.1f},
            .filter = {.type = FilterType::LowPass, .cutoffHz = 8000.0f}};
}

Patch CoinTone() {
    return {.wave = Wave::Square,
            .wave2 = Wave::Sine,
            .level2 = 0.5f,
            .amp = {.attack = 0.002f, .decay = 0.5f, .sustain = 0.25f, .release = 0.12f},
            .filter = {.type = FilterType::LowPass, .cutoffHz = 4500.0f}};
}

// The noise holds at full level through the gate while the band's centre moves by sweepOctaves:
// 300 Hz with 4 octaves ends at 300 * 16 = 4800 Hz, and 4000 Hz with -3 falls to 500 Hz.
Patch Whoosh(float cutoffHz, float sweepOctaves, float q, float attack, float release) {
    return {.level = 0.0f,
            .noise = 1.0f,
            .amp = {.attack = attack, .decay = 0.2f, .sustain = 1.0f, .release = release},
            .filter = {.type = FilterType::BandPass,
                       .cutoffHz = cutoffHz,
                       .q = q,
                       .sweepOctaves = sweepOctaves}};
}

// A note starts dropSemitones above its own pitch and falls back quickly: with 24, a 70 Hz note
// begins at 280 Hz, two octaves up. The fast fall gives the knock, the settled pitch the weight.
Patch Thump(float dropSemitones, float decay) {
    return {.wave = Wave::Sine,
            .noise = 0.1f,
            .pitchDropSemitones = dropSemitones,
            .pitchDropSeconds = 0.03f,
            .amp = {.attack = 0.001f, .decay = decay, .sustain = 0.0f, .release = 0.05f},
            .filter = {.type = FilterType::LowPass, .cutoffHz = 1200.0f}};
}

Patch Beep(float decay) {
    return {.wave = Wave::Square,
            .level = 0.5f,
            .wave2 = Wave::Sine,
            .level2 = 0.7f,
            .amp = {.attack = 0.003f, .decay = decay, .sustain = 0.8f, .release = 0.06f},
            .filter = {.type = FilterType::LowPass, .cutoffHz = 3500.0f}};
}

// A car horn's reed: buzzy, with a little bite at the start.
Patch HornReed() {
    return {.wave = Wave::Saw,
            .wave2 = Wave::Square,
            .level2 = 0.45f,
            .amp = {.attack = 0.012f, .decay = 0.08f, .sustain = 0.85f, .release = 0.07f},
            .filter = {.type = FilterType::LowPass, .cutoffHz = 2600.0f}};
}

Layer At(Patch patch, double start, float gate, float hz, float velocity = 1.0f,
         float glideToHz = 0.0f) {
    return {patch,
            {.start = start, .gate = gate, .hz = hz, .glideToHz = glideToHz, .velocity = velocity}};
}

// Note names used below.
constexpr float E5 = 659.26f, A5 = 880.0f, B5 = 987.77f, C6 = 1046.5f, E6 = 1318.5f, G6 = 1568.0f,
                Gs6 = 1661.2f, A6 = 1760.0f, B6 = 1975.5f, C7 = 2093.0f, E7 = 2637.0f;

// Six two-note coins in a row, each a B5 with an E6 0.05 s behind it. The gaps shrink from 0.09 to
// 0.06 s, so the coins seem to pour faster and their tails overlap.
std::vector<Layer> CoinCascade() {
    std::vector<Layer> layers;
    const double starts[] = {0.0, 0.09, 0.17, 0.24, 0.31, 0.37};
    for (int i = 0; i < 6; ++i) {
        const float v = 1.0f - 0.1f * i;
        layers.push_back(At(CoinTone(), starts[i], 0.05f, B5, 0.6f * v));
        layers.push_back(At(CoinTone(), starts[i] + 0.05, 0.12f, E6, 0.6f * v));
    }
    layers.push_back(At(Bell(0.8f), 0.45, 0.4f, E7, 0.35f));
    return layers;
}

// There is no filter, so the overtones keep their full brightness. Ratios that are not whole
// numbers, such as 1.41 and 2.76, put them out of tune with the note, which the ear takes as
// struck metal.
Patch Clang(float ratio, float index, float decay) {
    return {.wave = Wave::Sine,
            .fmRatio = ratio,
            .fmIndex = index,
            .fmDecaySeconds = 0.15f,
            .amp = {.attack = 0.0005f, .decay = decay, .sustain = 0.0f, .release = 0.1f}};
}

// The band opens high and closes fast: with 1.5 octaves of envelope, a 1600 Hz crunch starts near
// 4525 Hz and settles with a time constant of 0.05 s.
Patch Crunch(float cutoffHz, float decay) {
    return {.level = 0.0f,
            .noise = 1.0f,
            .amp = {.attack = 0.0005f, .decay = decay, .sustain = 0.0f, .release = 0.05f},
            .filter = {.type = FilterType::BandPass,
                       .cutoffHz = cutoffHz,
                       .q = 0.6f,
                       .envelopeOctaves = 1.5f,
                       .envelopeSeconds = 0.05f}};
}

std::vector<Layer> CrashLayers() {
    std::vector<Layer> layers = {
        At(Thump(24.0f, 0.15f), 0.0, 0.05f, 70.0f, 0.4f),
        At(Crunch(1600.0f, 0.3f), 0.0, 0.12f, 0.0f),
        At(Crunch(3500.0f, 0.2f), 0.012, 0.08f, 0.0f, 0.7f),
        At(Clang(1.41f, 4.0f, 0.45f), 0.0, 0.05f, 620.0f, 0.7f),
        At(Clang(2.76f, 3.0f, 0.35f), 0.005, 0.05f, 1150.0f, 0.55f),
    };
    // Glass and debris falling after the blow.
    const struct {
        double at;
        float hz, velocity;
    } shards[] = {{0.06, 4200.0f, 0.35f}, {0.11, 5600.0f, 0.3f}, {0.15, 3700.0f, 0.3f},
                  {0.22, 6300.0f, 0.25f}, {0.29, 4800.0f, 0.2f}, {0.38, 5200.0f, 0.15f}};
    for (const auto& shard : shards) {
        // Each shard is a very short bell plus a click with its band an octave lower, 2100 Hz for
        // the 4200 Hz one, both at the same start and velocity.
        layers.push_back(At(Bell(0.08f), shard.at, 0.01f, shard.hz, shard.velocity));
        layers.push_back(At(Click(shard.hz * 0.5f, 0.01f), shard.at, 0.005f, 0.0f, shard.velocity));
    }
    return layers;
}

// The table is built once, on the first call, and stays unchanged to the end of the program.
// OneShotRecipes depends on that: its render functions keep references to these entries.
const std::vector<OneShot>& OneShots() {
    // Fields go by position: name, seconds, peak, layers and, in the rows that saturate, drive.
    // The numbers after a patch in At are start, gate, pitch, velocity and glide target, so
    // ForwardButton slides up from C6 to G6 and BackButton slides back down.
    static const std::vector<OneShot> shots = {
        {"ForwardButton",
         0.16,
         0.6f,
         {At(Blip(Wave::Triangle, 0.06f), 0.0, 0.05f, C6, 1.0f, G6),
          At(Click(3000.0f, 0.006f), 0.0, 0.005f, 0.0f, 0.5f)}},
        {"BackButton",
         0.16,
         0.55f,
         {At(Blip(Wave::Triangle, 0.06f), 0.0, 0.05f, G6, 1.0f, C6),
          At(Click(2400.0f, 0.006f), 0.0, 0.005f, 0.0f, 0.5f)}},
        // A soft tick for buttons that have no sound of their own.
        {"ButtonClick",
         0.08,
         0.45f,
         {At(Click(2600.0f, 0.005f), 0.0, 0.004f, 0.0f, 0.8f),
          At(Blip(Wave::Sine, 0.03f), 0.0, 0.02f, E6, 0.35f)}},
        {"NullButton",
         0.3,
         0.55f,
         {At(Blip(Wave::Square, 0.12f), 0.0, 0.07f, 196.0f),
          At(Blip(Wave::Square, 0.12f), 0.11, 0.07f, 185.0f)}},
        {"Loading",
         1.1,
         0.6f,
         {At(Whoosh(300.0f, 4.0f, 1.5f, 0.5f, 0.3f), 0.0, 0.8f, 0.0f),
          At(Blip(Wave::Sine, 0.8f), 0.05, 0.75f, 220.0f, 0.4f, 880.0f)}},
        {"TextTypeWriter",
         0.05,
         0.45f,
         {At(Click(4000.0f, 0.004f), 0.0, 0.003f, 0.0f),
          At(Blip(Wave::Sine, 0.01f), 0.0, 0.004f, 1800.0f, 0.3f)}},
        {"Purchase",
         1.0,
         0.7f,
         {At(Bell(0.5f), 0.0, 0.1f, C6), At(Bell(0.5f), 0.07, 0.1f, E6),
          At(Bell(0.5f), 0.14, 0.1f, G6), At(Bell(0.7f), 0.21, 0.3f, C7),
          At(Click(6000.0f, 0.02f), 0.21, 0.01f, 0.0f, 0.4f)}},
        // A record beaten: a rising fanfare to a held chord, brighter and longer
        // than a purchase, so it is heard as something earned.
        {"NewRecord",
         1.8,
         0.75f,
         {At(Beep(0.12f), 0.0, 0.1f, E5), At(Beep(0.12f), 0.12, 0.1f, A5),
          At(Beep(0.12f), 0.24, 0.1f, C6), At(Bell(1.0f), 0.36, 0.8f, E6),
          At(Bell(1.0f), 0.36, 0.8f, A6, 0.6f), At(Bell(0.8f), 0.5, 0.5f, E7, 0.4f),
          At(Click(6000.0f, 0.02f), 0.36, 0.01f, 0.0f, 0.4f)}},
        {"Spray",
         0.75,
         0.55f,
         {At(Click(1500.0f, 0.01f), 0.0, 0.005f, 0.0f, 0.8f),
          At(Click(1500.0f, 0.01f), 0.06, 0.005f, 0.0f, 0.8f),
          At(Whoosh(7000.0f, 0.0f, 0.8f, 0.03f, 0.12f), 0.1, 0.5f, 0.0f, 0.8f)}},
        {"CoinReceived", 1.4, 0.7f, CoinCascade()},
        {"NOSPickup",
         0.8,
         0.7f,
         {At(Whoosh(400.0f, 3.0f, 1.0f, 0.05f, 0.25f), 0.0, 0.4f, 0.0f, 0.8f),
          At(Blip(Wave::Saw, 0.45f), 0.0, 0.4f, 220.0f, 0.5f, 880.0f),
          At(Bell(0.3f), 0.38, 0.1f, A6, 0.6f)}},
        {"CoinPickup", 0.4, 0.6f, {At(CoinTone(), 0.0, 0.06f, B5), At(CoinTone(), 0.06, 0.2f, E6)}},
        {"StarPickup",
         0.9,
         0.65f,
         {At(Bell(0.4f), 0.0, 0.05f, E6, 0.8f), At(Bell(0.4f), 0.04, 0.05f, Gs6, 0.8f),
          At(Bell(0.4f), 0.08, 0.05f, B6, 0.8f), At(Bell(0.6f), 0.12, 0.2f, E7, 0.8f),
          At(Blip(Wave::Triangle, 0.5f), 0.0, 0.4f, E5, 0.3f)}},
        {"CloseCall",
         0.75,
         0.65f,
         {At(Whoosh(4000.0f, -3.0f, 1.2f, 0.15f, 0.3f), 0.0, 0.4f, 0.0f),
          At(Blip(Wave::Sine, 0.4f), 0.05, 0.35f, 400.0f, 0.3f, 250.0f)}},
        // A crash: a crunch of metal and glass, bright enough to cut through on a
        // phone's speaker, with a thump under it for bigger speakers. Nothing like
        // the close call's airy whoosh.
        {"Hit0", 1.0, 0.95f, CrashLayers(), 4.0f},
        {"Gear",
         0.2,
         0.6f,
         {At(Thump(12.0f, 0.04f), 0.0, 0.02f, 140.0f),
          At(Click(2000.0f, 0.01f), 0.0, 0.005f, 0.0f, 0.7f),
          At(Click(3500.0f, 0.008f), 0.05, 0.004f, 0.0f, 0.4f)}},
        // A mission met or an achievement earned: two bright bells a fifth apart,
        // short enough to sit under the driving without masking it.
        {"GoalMet",
         0.9,
         0.6f,
         {At(Bell(0.5f), 0.0, 0.08f, A6, 0.8f), At(Bell(0.7f), 0.1, 0.25f, E7, 0.8f),
          At(Blip(Wave::Triangle, 0.3f), 0.0, 0.25f, A5, 0.25f)}},
        // The player's horn: two reeds a major third apart, as a car's pair.
        {"Horn",
         0.6,
         0.7f,
         {At(HornReed(), 0.0, 0.45f, 415.3f), At(HornReed(), 0.0, 0.45f, 523.25f, 0.8f)},
         1.5f},
        // Three, two, one, go: in step with the countdown that starts with it.
        {"RaceStart",
         4.0,
         0.7f,
         {At(Beep(0.2f), 0.0, 0.15f, A5), At(Beep(0.2f), 1.0, 0.15f, A5),
          At(Beep(0.2f), 2.0, 0.15f, A5), At(Beep(0.6f), 3.0, 0.6f, A6),
          At(Beep(0.6f), 3.0, 0.6f, E6, 0.5f)}},
    };
    return shots;
}

Waveform RenderLayers(const OneShot& shot, double seconds) {
    Waveform wave = Waveform::Silence(seconds);
    // The fixed seed makes a clip come out the same at each render. The layers draw from this one
    // generator in turn, so moving or adding a noise layer changes the noise of those after it.
    Noise noise(0x0de5);
    for (const Layer& layer : shot.layers) {
        AddInto(wave.samples, RenderNote(layer.patch, layer.note, kSampleRate, noise),
                std::llround(layer.note.start * kSampleRate), 1.0f, false);
    }
    if (shot.drive > 0.0f) {
        // Dividing by the peak first makes drive mean the same whatever the layers add up to. With
        // drive 4 the loudest sample becomes tanh(4) = 0.999 and one at a quarter of the peak
        // tanh(1) = 0.76, so quiet parts come up towards the loud ones. The floor of 1e-6 keeps a
        // silent sum from dividing by zero.
        const float scale = shot.drive / std::max(Peak(wave.samples), 1e-6f);
        for (float& v : wave.samples) v = std::tanh(scale * v);
    }
    return wave;
}

}  // namespace

std::vector<ClipRecipe> OneShotRecipes() {
    std::vector<ClipRecipe> recipes;
    for (const OneShot& shot : OneShots()) {
        // The lambda refers to the table's entry, not to the loop variable, so it stays valid
        // after this function returns.
        recipes.push_back({.name = shot.name,
                           .seconds = shot.seconds,
                           .peak = shot.peak,
                           .render = [&shot](double s) { return RenderLayers(shot, s); }});
    }
    return recipes;
}

}  // namespace content
