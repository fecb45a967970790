#pragma once
// Lays a string out in a rectangle: words wrapped greedily at spaces (a word
// longer than the line overflows rather than breaking), lines aligned, and the
// size shrunk step by step until the text fits when best fit is on. Text grown
// for readability shrinks back the same way, never below its designed size.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextSettings {
    FontFace font = FontFace::Body;
    float size = 32.0f;  // em size, layout units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;
    // Shrinks the size, down to minSize, until the text fits its rectangle.
    bool bestFit = false;
    float minSize = 10.0f;
    float lineSpacing = 1.0f;

    bool operator==(const TextSettings&) const = default;
};

namespace ui {

struct PlacedGlyph {
    UiRect quad;  // relative to the rectangle's bottom-left corner, layout units
    AtlasRegion uv;
    bool box = false;  // drawn as an outlined box: the font is missing
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0.0f;  // the size used, after best fit
    int lines = 0;
    Vec2 extent{0.0f};  // widest line, height of the block

    // `grow` (at least 1) enlarges the text for readability, as far as the
    // rectangle holds it.
    void Compute(std::string_view utf8, const TextSettings& settings, Vec2 rectSize,
                 const Font& font, float grow = 1.0f);

  private:
    struct Line {
        size_t begin, end;
        float width;
    };
    void BreakLines(const TextSettings& settings, float maxWidth, float scale, const Font& font);
    float Measure(size_t begin, size_t end, float scale, const Font& font) const;
    std::vector<uint32_t> codepoints_;
    std::vector<Line> lineRanges_;
};

// Latin-1 codepoints of a UTF-8 string; anything beyond shows as '?'.
void DecodeLatin1(std::string_view utf8, std::vector<uint32_t>& out);

}  // namespace ui
}  // namespace engine
