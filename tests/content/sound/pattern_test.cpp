// The sequencer's notation: note names, chords, holds, hits and bad tokens.
#include "content/sound/pattern.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using content::ParsePattern;

namespace {

TEST(Pattern, NoteNamesMapToMidiNumbers) {
    struct Case {
        const char* name;
        int midi;
    };
    // B#3 and Cb4 cross the octave line because the accidental is added after the octave is set:
    // B3 is 59, so B#3 is 60, the same number as C4.
    for (const Case& c : {Case{"C4", 60}, Case{"A4", 69}, Case{"C#5", 73}, Case{"Bb3", 58},
                          Case{"B#3", 60}, Case{"Cb4", 59}, Case{"A0", 21}}) {
        EXPECT_EQ(content::ParseNoteName(c.name), c.midi) << c.name;
    }
    // A bad name gives -1 and does not throw: a wrong letter, no octave, two octave digits, lower
    // case, an accidental without an octave, and nothing at all.
    for (const char* bad : {"H4", "C", "C44", "c4", "C#", ""}) {
        EXPECT_EQ(content::ParseNoteName(bad), -1) << bad;
    }
    EXPECT_EQ(content::NoteName(73), "C#5");
}

TEST(Pattern, StepsCarryNotesHoldsRestsAndHits) {
    // The nine steps by index: 0 is the note, 1 and 2 its holds, 3 the rest, 4 to 6 the hits, 7
    // the chord and 8 its hold.
    const auto steps = ParsePattern("A4 - - | . x X o | C4+E4+G4 -");
    ASSERT_EQ(steps.size(), 9u) << "bar lines take no step";
    EXPECT_EQ(steps[0].notes, std::vector<int>{69});
    // A hold keeps a step of its own at velocity zero and adds one to the length of the note
    // before it: 1 + 2 = 3.
    EXPECT_EQ(steps[0].length, 3);
    EXPECT_EQ(steps[1].velocity, 0.0f);
    EXPECT_EQ(steps[3].velocity, 0.0f);
    EXPECT_TRUE(steps[4].hit);
    EXPECT_GT(steps[5].velocity, steps[4].velocity);
    EXPECT_LT(steps[6].velocity, steps[4].velocity);
    EXPECT_EQ(steps[7].notes, (std::vector<int>{60, 64, 67}));
    EXPECT_EQ(steps[7].length, 2);
    EXPECT_EQ(ParsePattern(". - x")[0].length, 1) << "a hold after a rest holds nothing";
}

TEST(Pattern, ABadTokenNamesItself) {
    try {
        ParsePattern("A4 Q7 C4");
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'Q7'"), std::string::npos);
    }
}

TEST(Pattern, ChordSymbolsAndTheBuildersMadeFromThem) {
    // The number is the octave of the root. A3 is 57, and a minor chord adds 3 and 7 to it, giving
    // 60 and 64.
    EXPECT_EQ(content::ChordNotes("Am", 3), (std::vector<int>{57, 60, 64}));
    EXPECT_EQ(content::ChordNotes("Fmaj7", 3), (std::vector<int>{53, 57, 60, 64}));
    EXPECT_EQ(content::ChordNotes("G7", 2), (std::vector<int>{43, 47, 50, 53}));
    EXPECT_EQ(content::ChordNotes("Em7", 3), (std::vector<int>{52, 55, 59, 62}));
    EXPECT_TRUE(content::ChordNotes("Xm", 3).empty());
    EXPECT_TRUE(content::ChordNotes("Amaj9", 3).empty());

    // The builders write the same notation the parser reads: two chords of four steps make eight,
    // and the closing bar lines add none.
    EXPECT_EQ(ParsePattern(content::Arpeggio({"C", "Am"}, 4, {0, 2, 3, -1}, 4)).size(), 8u);
    // Index 3 runs past the three tones of a C chord and wraps to the root an octave up, C5; -1
    // writes a rest.
    EXPECT_EQ(content::Arpeggio({"C"}, 4, {0, 2, 3, -1}, 4), "C4 G4 C5 . | ");
    // Numbers here are semitones above the root, so 12 on A2 gives A3, while holds and rests are
    // copied through.
    EXPECT_EQ(content::BassLine({"Am", "F"}, 2, "0 12 - ."), "A2 A3 - . | F2 F3 - . | ");
    EXPECT_EQ(content::ChordRhythm({"Dm"}, 3, "c - . c"), "D3+F3+A3 - . D3+F3+A3 | ");
}

}  // namespace
