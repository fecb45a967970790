#pragma once
// Turns one font's glyph outlines into distance-field cells. The distance is
// measured to the outline itself (curves flattened finely), so the cells are
// exact for the cubic outlines of OpenType fonts too.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/font.hpp"

namespace engine::ui {

class GlyphRasterizer {
  public:
    GlyphRasterizer();
    ~GlyphRasterizer();
    // False when the bytes are not a font stb_truetype can read.
    bool Open(const std::vector<uint8_t>& bytes, float emPixels);
    void VerticalMetrics(float& ascent, float& descent, float& lineGap) const;
    float CapHeight() const;
    // Fills the glyph's metrics and cell; false when the font lacks the codepoint.
    bool Render(uint32_t codepoint, Glyph& glyph, SdfCell& cell) const;
    float Kerning(uint32_t left, uint32_t right) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Distance-field texels for a closed outline of line segments (pairs of points,
// y up) over a cell whose bottom-left corner sits at `origin`.
void OutlineToCell(const std::vector<Vec2>& segments, Vec2 origin, SdfCell& cell);

}  // namespace engine::ui
