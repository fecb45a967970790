/*
 * Translates between the step notation and Steps. ParsePattern splits text into tokens and reads
 * each into a Step, while Arpeggio, ChordRhythm and BassLine go the other way, expanding chord
 * symbols into pattern text that ParsePattern can read. Both directions meet in MIDI numbers,
 * where octave 4 runs from 60 to 71. Note names are read with a single octave digit, so text that
 * is to be parsed again must stay within octaves 0 to 9.
 */
#include "content/sound/pattern.hpp"

#include <array>
#include <cctype>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace content {
namespace {

// Intervals are semitones above the root; 14 is the ninth, an octave and a tone up.
struct ChordQuality {
    std::string_view suffix;
    std::vector<int> intervals;
};

// Longest suffixes first, so "m7" is not read as "m".
const std::array<ChordQuality, 9> kQualities{{
    {"maj7", {0, 4, 7, 11}},
    {"sus2", {0, 2, 7}},
    {"sus4", {0, 5, 7}},
    {"add9", {0, 4, 7, 14}},
    {"m7", {0, 3, 7, 10}},
    {"m9", {0, 3, 7, 10, 14}},
    {"7", {0, 4, 7, 10}},
    {"m", {0, 3, 7}},
    {"", {0, 4, 7}},
}};

// Semitones above C, because octaves are numbered from C and not from A.
constexpr std::array<int, 7> kLetterSemitone{9, 11, 0, 2, 4, 5, 7};  // A..G
// Sharps only, so a note read as Bb is written back as A#.
constexpr std::array<std::string_view, 12> kNames{"C",  "C#", "D",  "D#", "E",  "F",
                                                  "F#", "G",  "G#", "A",  "A#", "B"};

// The pitch class of a leading note letter with its accidental; -1 when none.
std::pair<int, size_t> PitchClass(std::string_view text) {
    // The second value is the number of characters used; 0 tells callers there was no note letter.
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return {-1, 0};
    int semitone = kLetterSemitone[text[0] - 'A'];
    size_t used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        semitone += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Wraps within the octave: Cb is -1 and becomes 11, B# is 12 and becomes 0.
    return {(semitone + 12) % 12, used};
}

std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::istringstream in{std::string(text)};
    for (std::string token; in >> token;) {
        // A bar line is dropped only when it stands alone between spaces.
        if (token != "|") tokens.push_back(token);
    }
    return tokens;
}

std::string Join(const std::vector<int>& notes) {
    std::string out;
    for (int n : notes) out += (out.empty() ? "" : "+") + NoteName(n);
    return out;
}

}  // namespace

int ParseNoteName(std::string_view name) {
    const size_t used = PitchClass(name).second;
    if (used == 0) return -1;
    const std::string_view rest = name.substr(used);
    if (rest.size() != 1 || !std::isdigit(static_cast<unsigned char>(rest[0]))) return -1;
    // The written octave counts from the letter, so B#3 is C4 and Cb4 is B3.
    const int accidental = used == 2 ? (name[1] == '#' ? 1 : -1) : 0;
    // For C#4 this is 12 * 5 + 0 + 1 = 61. The unwrapped letter value is used so that an
    // accidental can cross into the next octave.
    return 12 * (rest[0] - '0' + 1) + kLetterSemitone[name[0] - 'A'] + accidental;
}

std::string NoteName(int midiNote) {
    // The note must not be negative, since it indexes the name table.
    return std::string(kNames[midiNote % 12]) + std::to_string(midiNote / 12 - 1);
}

std::vector<int> ChordNotes(std::string_view symbol, int octave) {
    const auto [pitch, used] = PitchClass(symbol);
    if (pitch < 0) return {};
    const std::string_view suffix = symbol.substr(used);
    for (const ChordQuality& quality : kQualities) {
        // The whole suffix must match, so "m7" cannot be taken for "m", and an unlisted one ends
        // in the empty result. "Am" at octave 3 gives 57, 60 and 64: A3, C4, E4.
        if (quality.suffix != suffix) continue;
        std::vector<int> notes;
        for (int interval : quality.intervals)
            notes.push_back(12 * (octave + 1) + pitch + interval);
        return notes;
    }
    return {};
}

std::vector<Step> ParsePattern(std::string_view pattern) {
    std::vector<Step> steps;
    size_t last = SIZE_MAX;  // the step a '-' lengthens
    for (const std::string& token : Tokens(pattern)) {
        // Starts as a rest, which is what '.' and '-' leave in the list.
        Step step;
        if (token == ".") {
            last = SIZE_MAX;
        } else if (token == "-") {
            // The held step still takes its own place as a silent entry, so timing is kept: "A4 -
            // - ." gives four steps, the first of length 3. After a rest there is nothing to
            // lengthen.
            if (last != SIZE_MAX) ++steps[last].length;
        } else if (token == "x" || token == "X" || token == "o") {
            step.hit = true;
            step.velocity = token == "X" ? 1.0f : token == "x" ? 0.75f : 0.4f;
        } else {
            std::string_view rest = token;
            while (!rest.empty()) {
                const size_t plus = rest.find('+');
                const int note = ParseNoteName(rest.substr(0, plus));
                if (note < 0) {
                    throw std::invalid_argument("bad step '" + token + "' in pattern \"" +
                                                std::string(pattern) + "\"");
                }
                step.notes.push_back(note);
                rest = plus == std::string_view::npos ? std::string_view{} : rest.substr(plus + 1);
            }
            step.velocity = 0.8f;
        }
        steps.push_back(step);
        // Only sounding steps can be held by a later '-'.
        if (step.velocity > 0.0f) last = steps.size() - 1;
    }
    return steps;
}

std::string Arpeggio(const std::vector<std::string_view>& chords, int octave,
                     const std::vector<int>& shape, int stepsPerBar) {
    std::string out;
    for (std::string_view chord : chords) {
        const std::vector<int> notes = ChordNotes(chord, octave);
        const int count = static_cast<int>(notes.size());
        for (int s = 0; s < stepsPerBar; ++s) {
            // The shape starts over at each bar, even if the bar cuts it short.
            const int index = shape[s % shape.size()];
            // With a triad, index 4 is the chord's second note an octave up: 4 % 3 = 1 and 4 / 3 =
            // 1. A negative index writes a rest.
            out += (index < 0 ? "." : NoteName(notes[index % count] + 12 * (index / count))) + " ";
        }
        out += "| ";
    }
    return out;
}

std::string ChordRhythm(const std::vector<std::string_view>& chords, int octave,
                        std::string_view rhythm) {
    std::string out;
    for (std::string_view chord : chords) {
        for (const std::string& token : Tokens(rhythm)) {
            out += (token == "c" ? Join(ChordNotes(chord, octave)) : token) + " ";
        }
        out += "| ";
    }
    return out;
}

std::string BassLine(const std::vector<std::string_view>& chords, int octave,
                     std::string_view rhythm) {
    std::string out;
    for (std::string_view chord : chords) {
        // Throws for a chord that ChordNotes does not know, as the list is then empty.
        const int root = ChordNotes(chord, octave).at(0);
        for (const std::string& token : Tokens(rhythm)) {
            // With "Am" at octave 2 the root is 45, so "7" gives 52, which is E3. A token that is
            // not a number makes stoi throw.
            out += token == "." || token == "-" ? token : NoteName(root + std::stoi(token));
            out += " ";
        }
        out += "| ";
    }
    return out;
}

}  // namespace content
