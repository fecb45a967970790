// Text layout: wrapping, alignment, best fit, equal-width digits, Latin-1, and
// what happens without a usable font.
#include <gtest/gtest.h>

#include "engine/ui/font.hpp"
#include "engine/ui/glyph_sdf.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/ui_atlas.hpp"

using namespace engine;
using engine::ui::TextLayout;

namespace {

const ui::Font& Display() {
    return ui::SharedUiAtlas().font(FontFace::Display);
}

// One layout object serves every call, so each Compute has to replace the line count and extent
// left by the one before.
TEST(TextLayout, WrapsAtSpacesOnlyWhenAskedAndLongWordsOverflow) {
    TextLayout layout;
    TextSettings s{.font = FontFace::Body, .size = 40, .alignment = TextAnchor::UpperLeft};
    const ui::Font& body = ui::SharedUiAtlas().font(FontFace::Body);
    layout.Compute("ONE TWO THREE FOUR", s, {250, 500}, body);
    EXPECT_EQ(layout.lines, 1) << "no wrapping: one line, wider than the rectangle";
    EXPECT_GT(layout.extent.x, 250);

    s.wrap = true;
    layout.Compute("ONE TWO THREE FOUR", s, {250, 500}, body);
    EXPECT_GE(layout.lines, 2);
    EXPECT_LE(layout.extent.x, 250);
    layout.Compute("first\nsecond", s, {1000, 500}, body);
    EXPECT_EQ(layout.lines, 2) << "explicit line breaks";
    // Wrapping is still on, but the word has no space to break at, so it stays on one line even if
    // it runs past the 100 wide rectangle.
    layout.Compute("INCOMPREHENSIBILITIES", s, {100, 500}, body);
    EXPECT_EQ(layout.lines, 1) << "a single word is never broken";
}

TEST(TextLayout, AlignmentPlacesTheBlockInTheRectangle) {
    struct Case {
        TextAnchor anchor;
        float expectedLeft;  // as a fraction of the free width
    };
    const Case cases[] = {{TextAnchor::MiddleLeft, 0},
                          {TextAnchor::MiddleCenter, 0.5f},
                          {TextAnchor::MiddleRight, 1}};
    // The left-aligned layout marks where a shift of zero lies, and its extent gives the text
    // width used to work out the free space.
    TextLayout reference;
    reference.Compute("HUD",
                      {.font = FontFace::Display, .size = 60, .alignment = TextAnchor::MiddleLeft},
                      {600, 100}, Display());
    const float width = reference.extent.x;
    for (const Case& c : cases) {
        TextLayout layout;
        layout.Compute("HUD", {.font = FontFace::Display, .size = 60, .alignment = c.anchor},
                       {600, 100}, Display());
        // Comparing first glyphs with each other cancels any offset between a glyph's quad and the
        // start of its line. If the text were 200 wide, centring would move it (600 - 200) x 0.5 =
        // 200.
        const float shift = layout.glyphs[0].quad.min.x - reference.glyphs[0].quad.min.x;
        EXPECT_NEAR(shift, (600 - width) * c.expectedLeft, 0.01f);
    }
    // Upper sits higher than middle, middle higher than lower.
    float tops[3];
    const TextAnchor rows[] = {TextAnchor::UpperLeft, TextAnchor::MiddleLeft,
                               TextAnchor::LowerLeft};
    for (int i = 0; i < 3; ++i) {
        TextLayout layout;
        layout.Compute("H", {.font = FontFace::Display, .size = 40, .alignment = rows[i]},
                       {100, 300}, Display());
        // Layout y grows upwards, so the highest row has the largest top edge.
        tops[i] = layout.glyphs[0].quad.max.y;
    }
    EXPECT_GT(tops[0], tops[1]);
    EXPECT_GT(tops[1], tops[2]);
}

TEST(TextLayout, BestFitShrinksUntilTheTextFitsAndNeverBelowTheMinimum) {
    // Best fit may pick a size from minSize up to size, here 20 to 100.
    TextSettings s{.font = FontFace::Display, .size = 100, .bestFit = true, .minSize = 20};
    TextLayout layout;
    layout.Compute("OK", s, {400, 200}, Display());
    EXPECT_FLOAT_EQ(layout.size, 100) << "short text keeps its size";
    layout.Compute("CONTINUE WITH ONE HIT LEFT", s, {400, 200}, Display());
    EXPECT_LT(layout.size, 100);
    EXPECT_GE(layout.size, 20);
    EXPECT_LE(layout.extent.x, 400.01f);
    TextLayout bigger;
    // Laying the same text out one unit larger must overflow the width, which shows that the fit
    // did not stop a whole unit too early. If 30 were chosen, 31 would have to be wider than 400.
    bigger.Compute("CONTINUE WITH ONE HIT LEFT",
                   {.font = FontFace::Display, .size = layout.size + 1}, {400, 200}, Display());
    EXPECT_GT(bigger.extent.x, 400) << "the largest size that fits";
    // Nothing from 20 up fits this rectangle, so the minimum wins and the text is allowed to
    // overflow.
    layout.Compute("AN EXTREMELY LONG LABEL THAT CAN NEVER FIT", s, {40, 10}, Display());
    EXPECT_FLOAT_EQ(layout.size, 20);
}

// Larger text for readability: the whole factor where there is room, as much
// as the rectangle holds where there is less, never below the designed size.
TEST(TextLayout, GrownTextTakesWhatItsRectangleHoldsAndNeverShrinksBelowTheDesign) {
    struct Case {
        const char* what;
        TextSettings settings;
        Vec2 rect;
        float grow;
        // Equal bounds demand an exact size. A range is used where the result depends on the
        // font's own widths and heights.
        float least, most;  // the size used
    };
    const TextSettings plain{.font = FontFace::Display, .size = 40};
    TextSettings fitted = plain;
    fitted.bestFit = true;
    fitted.minSize = 10;
    // With room to spare, 40 x 1.5 gives 60. A factor of 0.5 would give 20 but is held at the
    // designed 40. Only the best fit row may go under 40, down to its minimum of 10.
    const Case cases[] = {
        {"room to spare", plain, {1000, 200}, 1.5f, 60, 60},
        {"as designed", plain, {1000, 200}, 1.0f, 40, 40},
        {"a scale under one is none", plain, {1000, 200}, 0.5f, 40, 40},
        {"limited by the width", plain, {90, 200}, 1.5f, 41, 59},
        {"limited by the height", plain, {1000, 50}, 1.5f, 40, 52},
        {"no room at all keeps the design", plain, {20, 10}, 1.5f, 40, 40},
        {"best fit goes below the design", fitted, {60, 200}, 1.5f, 10, 39},
    };
    for (const Case& c : cases) {
        TextLayout layout;
        layout.Compute("RIGHT", c.settings, c.rect, Display(), c.grow);
        EXPECT_GE(layout.size, c.least) << c.what;
        EXPECT_LE(layout.size, c.most) << c.what;
        // Rows with an exact size skip the fit check, because the one with no room keeps size 40
        // and overflows its 20 x 10 rectangle on purpose.
        if (c.least < c.most) {
            EXPECT_LE(layout.extent.x, c.rect.x + 0.01f) << c.what;
            EXPECT_LE(layout.extent.y, c.rect.y + 0.01f) << c.what;
            TextLayout larger;
            TextSettings next = c.settings;
            next.size = layout.size + 1;
            // Best fit is switched off and no growth is passed, so the larger size is used as
            // given instead of being shrunk to fit again.
            next.bestFit = false;
            larger.Compute("RIGHT", next, c.rect, Display());
            // Overflowing in one direction is enough, since a text may be limited by its width or
            // by its height.
            EXPECT_FALSE(larger.extent.x <= c.rect.x && larger.extent.y <= c.rect.y)
                << c.what << ": the largest size that fits";
        }
    }
}

TEST(TextLayout, DigitsHaveEqualWidthSoChangingNumbersDoNotJitter) {
    for (FontFace face : {FontFace::Display, FontFace::Body, FontFace::BodyBold}) {
        const ui::Font& font = ui::SharedUiAtlas().font(face);
        TextLayout ones, eights;
        // Both strings end in the same text, so a difference in width could only come from the
        // digits.
        ones.Compute("111 KM/H", {.font = face, .size = 50}, {1000, 100}, font);
        eights.Compute("888 KM/H", {.font = face, .size = 50}, {1000, 100}, font);
        EXPECT_FLOAT_EQ(ones.extent.x, eights.extent.x) << static_cast<int>(face);
    }
}

TEST(TextLayout, Latin1IsCoveredAndOtherCharactersShowAsQuestionMarks) {
    std::vector<uint32_t> cps;
    // Accented letters take two bytes in UTF-8 and decode to one code point each. The euro sign
    // takes three bytes and lies outside Latin-1, yet it gives a single question mark, not one for
    // each byte.
    ui::DecodeLatin1("Café ñ ü ß €", cps);
    const std::vector<uint32_t> expected = {'C', 'a',  'f', 0xE9, ' ', 0xF1,
                                            ' ', 0xFC, ' ', 0xDF, ' ', '?'};
    EXPECT_EQ(cps, expected);
    // 0xC3 opens a two-byte sequence whose second byte is absent. The output vector still holds
    // twelve values from the call above, so decoding must replace them, not append.
    ui::DecodeLatin1(std::string("\xC3", 1), cps);
    EXPECT_EQ(cps, std::vector<uint32_t>{'?'}) << "a cut-off sequence";
    // Glyphs are indexed directly by code point, and 0xC7 is tested here although the string above
    // does not contain it.
    for (uint32_t c : {0xE9u, 0xF1u, 0xFCu, 0xDFu, 0xC7u}) {
        EXPECT_TRUE(ui::SharedUiAtlas().font(FontFace::Body).glyphs[c].present) << c;
    }
}

TEST(FontLoading, BytesThatAreNotAFontAreRefusedAndBoxesStandIn) {
    ui::Font font;
    std::vector<ui::SdfCell> cells;
    EXPECT_FALSE(ui::BuildFont({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, font, cells, 0));
    EXPECT_FALSE(ui::BuildFont({}, font, cells, 0));
    // A refused font must leave no cells behind, since the caller's list is shared by both
    // attempts.
    EXPECT_TRUE(cells.empty());

    const ui::Font boxes = ui::BoxFont();
    TextLayout layout;
    layout.Compute("AB C", {.size = 44}, {1000, 100}, boxes);
    // The assertion ends the test on a wrong count, so glyphs[0] below is not read from an empty
    // list.
    ASSERT_EQ(layout.glyphs.size(), 3u) << "a box per visible character, none for the space";
    EXPECT_TRUE(layout.glyphs[0].box);
}

// The outline is a list of point pairs, one pair for each edge, which is why every corner appears
// twice.
TEST(FontLoading, CellsEncodeTheOutlineDistance) {
    // A 10 x 10 square: texels deep inside are high, far outside low, the edge near 128.
    const std::vector<Vec2> square = {{0, 0},   {10, 0}, {10, 0}, {10, 10},
                                      {10, 10}, {0, 10}, {0, 10}, {0, 0}};
    ui::SdfCell cell;
    // With its origin at (-10, -10), a cell of 30 x 30 texels covers -10 to 20 at one unit a
    // texel, leaving ten texels of margin around the square.
    cell.width = cell.height = 30;
    ui::OutlineToCell(square, {-10, -10}, cell);
    auto at = [&](int col, int rowFromBottom) {
        // Rows are stored top first, so a row counted from the bottom has to be flipped. Row 15
        // from the bottom is stored row 14, and at(15, 15) reads index 14 x 30 + 15 = 435.
        return cell.texels[(29 - rowFromBottom) * 30 + col];
    };
    EXPECT_GT(at(15, 15), 200);
    EXPECT_EQ(at(0, 0), 0);
    // Column 10 begins at x = 0, the square's left edge, so its value is only close to 128 and
    // needs the tolerance.
    EXPECT_NEAR(at(10, 15), 128, 12);
}

}  // namespace
