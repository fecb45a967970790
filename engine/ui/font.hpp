#pragma once
// The typefaces of the interface: glyph metrics and distance-field cells for
// Latin-1, made once at start-up from the font files. Digits share one advance
// so changing numbers do not jitter.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/sdf_atlas.hpp"

namespace engine {

// Display is the bold condensed face for titles, numbers and buttons; Body for
// running text; BodyBold for emphasis.
enum class FontFace : uint8_t { Display, Body, BodyBold };
inline constexpr int kFontFaceCount = 3;

namespace ui {

struct Glyph {
    float advance = 0.0f;  // base pixels
    // The cell's quad relative to the pen on the baseline, y up, base pixels.
    Vec2 quadMin{0.0f};
    Vec2 quadMax{0.0f};
    int cell = -1;  // atlas cell, -1 for blank glyphs such as the space
    AtlasRegion uv;
    bool present = false;
};

struct Font {
    // The em size, in pixels, the cells were made at; metrics are in the same pixels.
    static constexpr float kBasePixels = 44.0f;
    float ascent = 0.0f;
    float descent = 0.0f;  // negative
    float lineGap = 0.0f;
    float capHeight = 0.0f;
    // No font file could be read: glyphs are drawn as outlined boxes.
    bool boxes = false;
    std::array<Glyph, 256> glyphs;
    std::vector<float> kerning;  // printable ASCII pairs, base pixels

    const Glyph& Get(uint32_t codepoint) const;
    float Kerning(uint32_t left, uint32_t right) const;
    float lineHeight() const { return ascent - descent + lineGap; }
};

// Where a face's file is looked for: the asset folder's fonts/, then the system.
std::vector<std::string> FontCandidates(FontFace face);

// Builds a font's glyph cells from a font file's bytes; false when the bytes
// are not a font. Cells are appended to `cells` and indexed from `firstCell`.
bool BuildFont(const std::vector<uint8_t>& fileBytes, Font& font, std::vector<SdfCell>& cells,
               int firstCell);
// A font that draws boxes, for when no file is usable.
Font BoxFont();

}  // namespace ui
}  // namespace engine
