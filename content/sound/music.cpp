/*
 * Describes two songs as data: patches say how each instrument sounds, and tracks pair a patch
 * with pattern text, a range of bars and mix settings. Chord progressions are joined first, so
 * that bass, chords and arpeggios are all generated from the same list and agree in harmony.
 * Tracks hold the addresses of patches, which are constants at namespace scope so that they
 * outlive the building functions. Each song is built once, when first asked for, and shared from
 * then on. Nothing is rendered to samples here.
 */
#include "content/sound/music.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "content/sound/pattern.hpp"

namespace content {
namespace {

using Progression = std::vector<std::string_view>;

// Repeats a pattern text `times` times.
std::string Repeat(std::string_view text, int times) {
    // Each copy ends in a bar separator, the last one too, so further bars can be appended
    // directly. A count of zero gives an empty string.
    std::string out;
    for (int i = 0; i < times; ++i) out += std::string(text) + " | ";
    return out;
}

// Joins the parts in order. Only the views are copied, not the chord names, so the text behind
// them must outlive the result; string literals do.
Progression Concat(std::initializer_list<Progression> parts) {
    Progression out;
    for (const Progression& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// --- Drums shared by both songs ---
const Patch kKick{.wave = Wave::Sine,
                  .pitchDropSemitones = 36.0f,
                  .pitchDropSeconds = 0.03f,
                  .hitHz = 50.0f,
                  .amp = {.attack = 0.001f, .decay = 0.35f, .sustain = 0.0f, .release = 0.05f},
                  .gain = 1.0f};
// A level of 0 mutes the oscillator and leaves noise alone. With sustain at 0 the envelope keeps
// falling while held, to e^-3 or about 5 percent 0.05 s after the attack. Fields in these
// initialisers must stay in the order the struct declares them.
const Patch kClosedHat{.level = 0.0f,
                       .noise = 1.0f,
                       .amp = {.attack = 0.001f, .decay = 0.05f, .sustain = 0.0f, .release = 0.02f},
                       .filter = {.type = FilterType::HighPass, .cutoffHz = 7500.0f, .q = 0.9f},
                       .gain = 0.22f};
// The longer decay is what makes this hat sound open: held for one sixteenth step at 128 beats a
// minute, 0.117 s, it is still near a quarter of full level, where the closed hat has all but
// vanished.
const Patch kOpenHat{.level = 0.0f,
                     .noise = 1.0f,
                     .amp = {.attack = 0.001f, .decay = 0.25f, .sustain = 0.0f, .release = 0.05f},
                     .filter = {.type = FilterType::HighPass, .cutoffHz = 6500.0f, .q = 0.8f},
                     .gain = 0.15f};

// --- Gameplay: A minor, 128 beats a minute, 24 bars (45 s) ---
const Patch kSnare{.wave = Wave::Triangle,
                   .level = 0.6f,
                   .noise = 0.7f,
                   .pitchDropSemitones = 7.0f,
                   .pitchDropSeconds = 0.02f,
                   .hitHz = 190.0f,
                   .amp = {.attack = 0.001f, .decay = 0.2f, .sustain = 0.0f, .release = 0.05f},
                   .filter = {.type = FilterType::HighPass, .cutoffHz = 180.0f},
                   .gain = 0.55f};
// The low cutoff compared with the hats leaves more body in the noise, and a held note takes 1.6 s
// to fall to about 5 percent.
const Patch kCrash{.level = 0.0f,
                   .noise = 1.0f,
                   .amp = {.attack = 0.002f, .decay = 1.6f, .sustain = 0.0f, .release = 0.3f},
                   .filter = {.type = FilterType::HighPass, .cutoffHz = 4500.0f},
                   .gain = 0.22f};
// The second oscillator is a sine an octave down, which keeps weight under the saw when the filter
// closes. Two octaves above the 420 Hz cutoff is 1680 Hz, the span of the filter envelope.
const Patch kPulseBass{.wave = Wave::Saw,
                       .wave2 = Wave::Sine,
                       .level2 = 0.6f,
                       .interval2 = -12.0f,
                       .amp = {.attack = 0.003f, .decay = 0.2f, .sustain = 0.6f, .release = 0.05f},
                       .filter = {.type = FilterType::LowPass,
                                  .cutoffHz = 420.0f,
                                  .q = 1.2f,
                                  .envelopeOctaves = 2.0f,
                                  .envelopeSeconds = 0.08f,
                                  .keyTrack = 0.5f},
                       .gain = 0.4f};
// Sustain 0 makes every note die away by itself, however long it is held. The filter's 2.5 octaves
// above 1100 Hz reach about 6200 Hz, and its 0.06 s is shorter than the 0.15 s loudness decay, so
// brightness fades before the note does.
const Patch kPluck{.wave = Wave::Saw,
                   .wave2 = Wave::Square,
                   .level2 = 0.5f,
                   .detuneCents = 7.0f,
                   .amp = {.attack = 0.002f, .decay = 0.15f, .sustain = 0.0f, .release = 0.08f},
                   .filter = {.type = FilterType::LowPass,
                              .cutoffHz = 1100.0f,
                              .q = 1.5f,
                              .envelopeOctaves = 2.5f,
                              .envelopeSeconds = 0.06f},
                   .gain = 0.2f};
// A bar lasts 1.875 s at 128 beats a minute, so a bar-long chord has time to finish its 0.25 s
// attack, and its 0.6 s release overlaps the start of the next chord and smooths the change.
const Patch kSawPad{.wave = Wave::Saw,
                    .wave2 = Wave::Saw,
                    .level2 = 0.8f,
                    .detuneCents = 12.0f,
                    .amp = {.attack = 0.25f, .decay = 0.5f, .sustain = 0.8f, .release = 0.6f},
                    .filter = {.type = FilterType::LowPass, .cutoffHz = 1100.0f, .q = 0.8f},
                    .gain = 0.1f};
// An eighth-note step lasts 0.234 s, less than the 0.25 s vibrato delay, so single-step notes are
// released before the vibrato sets in and only longer ones waver.
const Patch kLead{.wave = Wave::Square,
                  .level = 0.6f,
                  .wave2 = Wave::Saw,
                  .level2 = 0.5f,
                  .detuneCents = 5.0f,
                  .vibratoHz = 5.5f,
                  .vibratoCents = 12.0f,
                  .vibratoDelaySeconds = 0.25f,
                  .amp = {.attack = 0.01f, .decay = 0.3f, .sustain = 0.7f, .release = 0.12f},
                  .filter = {.type = FilterType::LowPass,
                             .cutoffHz = 2600.0f,
                             .q = 1.0f,
                             .envelopeOctaves = 1.0f,
                             .envelopeSeconds = 0.15f},
                  .gain = 0.2f};

// The progression must cover the whole song: four verses of 4 bars and a chorus of 8 make the 24
// given in bars. Change one and the other has to follow.
Song MakeGameplaySong() {
    const Progression verse{"Am", "F", "C", "G"};
    const Progression chorus{"F", "G", "Am", "Em", "F", "G", "Am", "G"};
    const Progression all = Concat({verse, verse, verse, verse, chorus});
    const std::string melodyVerse =
        "E5 - - D5 E5 - G5 - | A5 - - G5 F5 - E5 - | G5 - - E5 C5 - D5 - | D5 - - - B4 - D5 - | "
        "E5 - - D5 E5 - A5 - | C6 - - A5 G5 - F5 - | E5 - G5 - E5 - C5 - | D5 - - - - - . .";
    // Eight bars of eight steps, which fill the song from bar 16 to its end at 24.
    const std::string melodyChorus =
        "A5 - C6 - A5 - G5 F5 | G5 - B5 - D6 - B5 - | C6 - - B5 A5 - E5 - | G5 - - - E5 - - - | "
        "A5 - C6 - A5 - G5 F5 | G5 - B5 - D6 - E6 - | C6 - - - A5 - - - | B5 - - - D5 - . .";
    // A snare run into every eighth bar.
    const std::string fill =
        Repeat(". . . . . . . . . . . . . . . .", 7) + ". . . . . . . . . . . . o o x X";
    // One bar with a hit and seven empty ones make an eight-bar text, the same length as the fill,
    // so crash and snare run keep their places relative to each other.
    const std::string crash =
        "X . . . . . . . . . . . . . . . | " + Repeat(". . . . . . . . . . . . . . . .", 7);
    // At this tempo 0.75 of a beat is 0.352 s, or three sixteenth steps, so echoes land on the
    // grid between the beats.
    Song song{.bpm = 128.0,
              .bars = 24,
              .echo = {.feedback = 0.32f, .tone = 0.4f},
              .echoBeats = 0.75,
              .reverb = {.roomSize = 0.75f, .damping = 0.5f},
              .seed = 0x5eed01};
    // The number of steps written per bar must match stepsPerBar; tracks that leave it out are
    // written with sixteen. The first lead ends at bar 16, just where the second begins, so the
    // two melodies never overlap. Bass, pluck and pad each set duck, the pad most strongly.
    song.tracks = {
        {.patch = &kKick, .pattern = "X . . . x . . . X . . . x . . .", .gain = 0.75f},
        {.patch = &kSnare, .pattern = ". . . . X . . . . . . . X . . .", .reverbSend = 0.15f},
        {.patch = &kSnare, .pattern = fill, .gain = 0.7f, .reverbSend = 0.15f},
        {.patch = &kClosedHat, .pattern = "x o . o x o . o x o . o x o . o", .pan = 0.2f},
        {.patch = &kOpenHat, .pattern = ". . x . . . x . . . x . . . x .", .pan = -0.15f},
        {.patch = &kCrash, .pattern = crash, .reverbSend = 0.2f},
        {.patch = &kPulseBass,
         .pattern = BassLine(all, 2, "0 0 12 0 0 0 12 0"),
         .stepsPerBar = 8,
         .duck = 0.3f,
         .gateFraction = 0.7f},
        {.patch = &kPluck,
         .pattern = Arpeggio(all, 4, {0, 1, 2, 3, 1, 2, 3, 4}, 16),
         .firstBar = 4,
         .pan = 0.25f,
         .echoSend = 0.35f,
         .reverbSend = 0.2f,
         .duck = 0.5f},
        {.patch = &kSawPad,
         .pattern = ChordRhythm(all, 3, "c"),
         .stepsPerBar = 1,
         .reverbSend = 0.4f,
         .duck = 0.6f,
         .gateFraction = 1.0f},
        {.patch = &kLead,
         .pattern = melodyVerse,
         .stepsPerBar = 8,
         .firstBar = 8,
         .endBar = 16,
         .pan = -0.1f,
         .echoSend = 0.3f,
         .reverbSend = 0.25f,
         .gateFraction = 0.85f},
        {.patch = &kLead,
         .pattern = melodyChorus,
         .stepsPerBar = 8,
         .firstBar = 16,
         .pan = -0.1f,
         .echoSend = 0.3f,
         .reverbSend = 0.25f,
         .gateFraction = 0.85f},
    };
    return song;
}

// --- Main menu: C major, 88 beats a minute, 16 bars (about 44 s), swung ---
const Patch kSoftKick{.wave = Wave::Sine,
                      .pitchDropSemitones = 24.0f,
                      .pitchDropSeconds = 0.03f,
                      .hitHz = 55.0f,
                      .amp = {.attack = 0.002f, .decay = 0.3f, .sustain = 0.0f, .release = 0.05f},
                      .filter = {.type = FilterType::LowPass, .cutoffHz = 2500.0f},
                      .gain = 0.6f};
// The 220 Hz triangle lies about three octaves below the 1800 Hz band, so the filter passes mainly
// its overtones and the noise, which gives a click rather than a drum tone.
const Patch kRim{.wave = Wave::Triangle,
                 .level = 0.4f,
                 .noise = 0.5f,
                 .hitHz = 220.0f,
                 .amp = {.attack = 0.001f, .decay = 0.12f, .sustain = 0.0f, .release = 0.04f},
                 .filter = {.type = FilterType::BandPass, .cutoffHz = 1800.0f, .q = 0.7f},
                 .gain = 0.5f};
// The 0.004 s attack is four times that of the closed hat, which softens the start of each stroke.
const Patch kShaker{.level = 0.0f,
                    .noise = 1.0f,
                    .amp = {.attack = 0.004f, .decay = 0.04f, .sustain = 0.0f, .release = 0.02f},
                    .filter = {.type = FilterType::HighPass, .cutoffHz = 6000.0f},
                    .gain = 0.15f};
// An FM ratio of 1 keeps the added overtones on harmonics of the note. The FM decay of 0.5 s is
// shorter than the loudness decay of 1.2 s, so a held chord mellows before it settles.
const Patch kElectricPiano{
    .wave = Wave::Sine,
    .fmRatio = 1.0f,
    .fmIndex = 1.2f,
    .fmDecaySeconds = 0.5f,
    .tremoloHz = 4.5f,
    .tremoloDepth = 0.15f,
    .amp = {.attack = 0.005f, .decay = 1.2f, .sustain = 0.35f, .release = 0.4f},
    .filter = {.type = FilterType::LowPass, .cutoffHz = 3000.0f},
    .gain = 0.14f};
// A sine has no overtones, so the quiet triangle adds a few odd harmonics that help the bass line
// be heard, and the low-pass keeps them soft.
const Patch kRoundBass{.wave = Wave::Sine,
                       .wave2 = Wave::Triangle,
                       .level2 = 0.3f,
                       .amp = {.attack = 0.01f, .decay = 0.4f, .sustain = 0.7f, .release = 0.15f},
                       .filter = {.type = FilterType::LowPass, .cutoffHz = 600.0f},
                       .gain = 0.35f};
// The FM fades in 0.15 s, so the strike is bright and the rest of the note nearly a pure sine.
// Sustain 0 lets even long melody notes ring out instead of holding.
const Patch kBell{.wave = Wave::Sine,
                  .fmRatio = 2.0f,
                  .fmIndex = 1.5f,
                  .fmDecaySeconds = 0.15f,
                  .amp = {.attack = 0.002f, .decay = 0.9f, .sustain = 0.0f, .release = 0.3f},
                  .gain = 0.3f};
// A bar at 88 beats a minute lasts 2.73 s, which leaves room for the 0.6 s attack; the 1 s release
// blends each chord into the next.
const Patch kWarmPad{.wave = Wave::Triangle,
                     .wave2 = Wave::Saw,
                     .level2 = 0.3f,
                     .detuneCents = 8.0f,
                     .amp = {.attack = 0.6f, .decay = 1.0f, .sustain = 0.8f, .release = 1.0f},
                     .filter = {.type = FilterType::LowPass, .cutoffHz = 800.0f},
                     .gain = 0.08f};

// Two passes of the 4-bar progression and one of the 8-bar turn cover the 16 bars. The melody has
// 12 bars of text because its track starts at bar 4.
Song MakeMainMenuSong() {
    const Progression dreamy{"Fmaj7", "Em7", "Dm7", "Cmaj7"};
    const Progression turn{"Dm7", "G7", "Cmaj7", "Am7", "Dm7", "G7", "Em7", "Am7"};
    const Progression all = Concat({dreamy, dreamy, turn});
    const std::string melody =
        "A4 - C5 - E5 - - - | D5 - - - B4 - G4 - | A4 - C5 - F5 - E5 - | E5 - - - - - . . | "
        "F5 - E5 - D5 - A4 - | B4 - D5 - F5 - - - | E5 - - - D5 - C5 - | C5 - - - . . . . | "
        "A5 - G5 - F5 - D5 - | G5 - F5 - D5 - B4 - | G5 - - - E5 - D5 - | E5 - - - - - . .";
    // Here 0.75 of a beat is 0.511 s, so the echo is slower than in the gameplay song though the
    // fraction is the same.
    Song song{.bpm = 88.0,
              .bars = 16,
              .echo = {.feedback = 0.35f, .tone = 0.5f},
              .echoBeats = 0.75,
              .reverb = {.roomSize = 0.85f, .damping = 0.6f},
              .seed = 0x5eed02};
    // Parts enter in stages: bass, piano and pad from the start, the shaker at bar 2, then kick,
    // rim and melody at bar 4. The three drum tracks share one swing value; giving them different
    // ones would pull their off-beats apart.
    song.tracks = {
        {.patch = &kSoftKick,
         .pattern = "X . . . . . . x . . X . . . . .",
         .firstBar = 4,
         .swing = 0.2f},
        {.patch = &kRim,
         .pattern = ". . . . X . . . . . . . X . . o",
         .firstBar = 4,
         .reverbSend = 0.25f,
         .swing = 0.2f},
        {.patch = &kShaker,
         .pattern = "x o x o x o x o x o x o x o x o",
         .firstBar = 2,
         .pan = 0.3f,
         .swing = 0.2f},
        {.patch = &kRoundBass,
         .pattern = BassLine(all, 2, "0 - - 0 - - 7 -"),
         .stepsPerBar = 8,
         .gateFraction = 0.85f},
        {.patch = &kElectricPiano,
         .pattern = ChordRhythm(all, 3, "c - - c - . c -"),
         .stepsPerBar = 8,
         .pan = -0.2f,
         .echoSend = 0.15f,
         .reverbSend = 0.35f},
        {.patch = &kWarmPad,
         .pattern = ChordRhythm(all, 4, "c"),
         .stepsPerBar = 1,
         .pan = 0.2f,
         .reverbSend = 0.5f,
         .gateFraction = 1.0f},
        {.patch = &kBell,
         .pattern = melody,
         .stepsPerBar = 8,
         .firstBar = 4,
         .pan = 0.15f,
         .echoSend = 0.35f,
         .reverbSend = 0.45f,
         .gateFraction = 0.9f},
    };
    return song;
}

}  // namespace

// The local static is built on the first call, and the language makes that safe across threads.
// Later calls return the same object.
const Song& GameplaySong() {
    static const Song song = MakeGameplaySong();
    return song;
}

// Has its own static, so asking for one song does not build the other.
const Song& MainMenuSong() {
    static const Song song = MakeMainMenuSong();
    return song;
}

}  // namespace content
