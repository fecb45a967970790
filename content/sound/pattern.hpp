#pragma once
// The step sequencer's notation. A pattern is a line of tokens, one per step,
// with '|' as an optional bar line:
//   "."            rest
//   "-"            hold the previous note one more step
//   "x" "X" "o"    a hit (normal, accented, ghost) at the patch's own pitch
//   "A4" "C#5"     a note (C4 is middle C)
//   "A3+C4+E4"     several notes at once
// Patterns are also built from chord symbols ("Am", "Fmaj7", "G7", "Dsus2").
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct Step {
    std::vector<int> notes;  // MIDI numbers; empty with a hit
    float velocity = 0.0f;   // 0: rest
    int length = 1;          // steps held, ties included
    bool hit = false;
};

// One entry per step (a held step repeats nothing: the note before grows).
// A token that is not understood stops the build with the token and pattern.
std::vector<Step> ParsePattern(std::string_view pattern);

int ParseNoteName(std::string_view name);  // "C#4" → 61; -1 when not a note
std::string NoteName(int midiNote);        // 61 → "C#4"
// The chord's notes from `octave` upwards, root first; empty when not a chord.
std::vector<int> ChordNotes(std::string_view symbol, int octave);

// Builders of pattern text from a progression of one chord per bar.
// Arpeggio: `shape` indexes the chord's notes (repeating an octave up past the
// end), one index per step, repeated through each bar.
std::string Arpeggio(const std::vector<std::string_view>& chords, int octave,
                     const std::vector<int>& shape, int stepsPerBar);
// Chords in a rhythm repeated each bar: "c" plays the bar's chord, "." and "-" as above.
std::string ChordRhythm(const std::vector<std::string_view>& chords, int octave,
                        std::string_view rhythm);
// Bass: per step, an offset in semitones from the chord's root, or '.' / '-'.
std::string BassLine(const std::vector<std::string_view>& chords, int octave,
                     std::string_view rhythm);

}  // namespace content
