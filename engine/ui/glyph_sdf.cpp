/*
 * Turns font outlines into signed distance-field cells. A glyph's path is flattened into line
 * segments, then each texel gets its distance to the nearest segment, with a sign from a winding
 * test. GlyphRasterizer wraps the stb_truetype calls and scales font units to pixels; Open must
 * succeed before its other methods are used. The macro compiles stb_truetype's function bodies
 * into this translation unit, so it must come before the include and be defined in no other one.
 */
#define STB_TRUETYPE_IMPLEMENTATION
#include "engine/ui/glyph_sdf.hpp"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::ui {
namespace {

constexpr int kCurveSteps = 8;
// A margin wider than the spread lets the field fall off fully before the cell's edge.
constexpr int kPad = static_cast<int>(kSdfSpread) + 1;

float SegmentDistanceSquared(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment of zero length would divide by zero, so it is measured as a point.
    const float t = len2 > 0.0f ? Mathf::Clamp01(glm::dot(p - a, ab) / len2) : 0.0f;
    const Vec2 d = p - (a + ab * t);
    return glm::dot(d, d);
}

// Flattens stb_truetype's path into line segments, scaled to pixels.
std::vector<Vec2> Flatten(const stbtt_vertex* v, int count, float scale) {
    // Holds two entries per segment, start and end, so readers step through it in twos. Moves add
    // no segment, and none is added to close a contour: the winding test relies on each path
    // returning to its own start.
    std::vector<Vec2> segments;
    Vec2 pen{0.0f};
    auto point = [scale](float x, float y) { return Vec2{x * scale, y * scale}; };
    for (int i = 0; i < count; ++i) {
        const Vec2 to = point(v[i].x, v[i].y);
        switch (v[i].type) {
            case STBTT_vmove:
                break;
            case STBTT_vline:
                segments.insert(segments.end(), {pen, to});
                break;
            case STBTT_vcurve: {
                const Vec2 c = point(v[i].cx, v[i].cy);
                Vec2 prev = pen;
                for (int s = 1; s <= kCurveSteps; ++s) {
                    const float t = static_cast<float>(s) / kCurveSteps;
                    // Blending the two legs and then the results gives the point at t on the
                    // quadratic curve.
                    const Vec2 q = glm::mix(glm::mix(pen, c, t), glm::mix(c, to, t), t);
                    segments.insert(segments.end(), {prev, q});
                    prev = q;
                }
                break;
            }
            case STBTT_vcubic: {
                const Vec2 c1 = point(v[i].cx, v[i].cy), c2 = point(v[i].cx1, v[i].cy1);
                Vec2 prev = pen;
                for (int s = 1; s <= kCurveSteps; ++s) {
                    const float t = static_cast<float>(s) / kCurveSteps, u = 1.0f - t;
                    const Vec2 q = u * u * u * pen + 3.0f * u * u * t * c1 + 3.0f * u * t * t * c2 +
                                   t * t * t * to;
                    segments.insert(segments.end(), {prev, q});
                    prev = q;
                }
                break;
            }
            default:
                break;
        }
        pen = to;
    }
    return segments;
}

}  // namespace

void OutlineToCell(const std::vector<Vec2>& segments, Vec2 origin, SdfCell& cell) {
    const int w = cell.width, h = cell.height;
    // Texel centres: column c at origin.x + c + 0.5; row r (from the top) at origin.y + h - r -
    // 0.5.
    auto columnX = [&](int c) { return origin.x + static_cast<float>(c) + 0.5f; };
    // The outline has y up while rows run down from the top. With origin.y -3 and height 10, row 0
    // samples y = 6.5 and row 9 samples y = -2.5.
    auto rowY = [&](int r) { return origin.y + static_cast<float>(h - r) - 0.5f; };
    // Distances beyond the spread all encode the same, so each segment only
    // touches the texels near it.
    const float reach = kSdfSpread + 1.0f;
    // Squared distances, capped from the start at the reach; texels that no segment comes near
    // keep this value.
    std::vector<float> nearest(static_cast<size_t>(w * h), reach * reach);
    for (size_t s = 0; s + 1 < segments.size(); s += 2) {
        const Vec2 a = segments[s], b = segments[s + 1];
        const Vec2 lo = glm::min(a, b) - Vec2{reach}, hi = glm::max(a, b) + Vec2{reach};
        const int c0 = std::max(0, static_cast<int>(std::floor(lo.x - origin.x)));
        const int c1 = std::min(w - 1, static_cast<int>(std::ceil(hi.x - origin.x)));
        // The flip in y means the segment's highest point gives the first row and its lowest the
        // last.
        const int r0 = std::max(0, static_cast<int>(std::floor(origin.y + h - hi.y)));
        const int r1 = std::min(h - 1, static_cast<int>(std::ceil(origin.y + h - lo.y)));
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                float& d = nearest[static_cast<size_t>(r * w + c)];
                d = std::min(d, SegmentDistanceSquared({columnX(c), rowY(r)}, a, b));
            }
        }
    }
    // Non-zero winding along a ray towards +x decides inside: per row, the
    // crossings sorted by x, summed from the right.
    std::vector<std::pair<float, int>> crossings;
    cell.texels.assign(static_cast<size_t>(w * h), 0);
    for (int r = 0; r < h; ++r) {
        const float y = rowY(r);
        crossings.clear();
        for (size_t s = 0; s + 1 < segments.size(); s += 2) {
            const Vec2 a = segments[s], b = segments[s + 1];
            // Counting an end on the ray as below it makes a vertex shared by two edges count once
            // where the outline passes through. Horizontal edges are always skipped, so the
            // division below never has a zero divisor.
            if ((a.y <= y) == (b.y <= y)) continue;
            // An edge from (2, 0) to (4, 4) meets y = 1 at x = 2.5 and counts +1 because it rises.
            crossings.push_back({a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x), b.y > a.y ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        // Starts with the sum for a ray from left of everything, then takes off each crossing as
        // the texels pass it. With +1 at 2.5 and -1 at 7.2 the winding is 0 at x = 0.5, -1 at 3.5
        // and 0 again at 7.5, so only the middle is inside.
        for (const auto& x : crossings) winding += x.second;
        size_t next = 0;  // first crossing right of the texel
        for (int c = 0; c < w; ++c) {
            const float x = columnX(c);
            while (next < crossings.size() && crossings[next].first <= x) {
                winding -= crossings[next].second;
                ++next;
            }
            const float d = std::sqrt(nearest[static_cast<size_t>(r * w + c)]);
            // Distances are positive inside the outline and negative outside.
            cell.texels[static_cast<size_t>(r * w + c)] = EncodeDistance(winding != 0 ? d : -d);
        }
    }
}

struct GlyphRasterizer::Impl {
    stbtt_fontinfo info{};
    float scale = 1.0f;
};

GlyphRasterizer::GlyphRasterizer() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl type.
GlyphRasterizer::~GlyphRasterizer() = default;

bool GlyphRasterizer::Open(const std::vector<uint8_t>& bytes, float emPixels) {
    if (bytes.empty()) return false;
    const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    // stb_truetype keeps a pointer into the bytes and makes no copy, so they must outlive every
    // later call on this object.
    if (offset < 0 || !stbtt_InitFont(&impl_->info, bytes.data(), offset)) return false;
    impl_->scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, emPixels);
    return true;
}

void GlyphRasterizer::VerticalMetrics(float& ascent, float& descent, float& lineGap) const {
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&impl_->info, &a, &d, &g);
    ascent = static_cast<float>(a) * impl_->scale;
    descent = static_cast<float>(d) * impl_->scale;
    lineGap = static_cast<float>(g) * impl_->scale;
}

float GlyphRasterizer::CapHeight() const {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The flat top of 'H' stands for the capital height; a font without one reports 0.
    if (!stbtt_GetCodepointBox(&impl_->info, 'H', &x0, &y0, &x1, &y1)) return 0.0f;
    return static_cast<float>(y1) * impl_->scale;
}

bool GlyphRasterizer::Render(uint32_t codepoint, Glyph& glyph, SdfCell& cell) const {
    const int index = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
    // Index 0 means the font has no glyph for this codepoint; returning early leaves glyph and
    // cell untouched.
    if (index == 0) return false;
    const float scale = impl_->scale;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, index, &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * scale;
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&impl_->info, index, &vertices);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The cell's width stays 0 here, which is how BuildFont knows not to add a cell for it.
    if (count == 0 || !stbtt_GetGlyphBox(&impl_->info, index, &x0, &y0, &x1, &y1)) {
        stbtt_FreeShape(&impl_->info, vertices);
        return true;  // a blank glyph: advance only
    }
    const std::vector<Vec2> segments = Flatten(vertices, count, scale);
    stbtt_FreeShape(&impl_->info, vertices);
    // Rounding outwards to whole pixels keeps one texel per base pixel. With an outline from 1.3
    // to 20.6 and a pad of 7, left is 1 - 7 = -6 and the width is 21 + 7 + 6 = 34.
    const int left = static_cast<int>(std::floor(static_cast<float>(x0) * scale)) - kPad;
    const int bottom = static_cast<int>(std::floor(static_cast<float>(y0) * scale)) - kPad;
    cell.width = static_cast<int>(std::ceil(static_cast<float>(x1) * scale)) + kPad - left;
    cell.height = static_cast<int>(std::ceil(static_cast<float>(y1) * scale)) + kPad - bottom;
    const Vec2 origin{static_cast<float>(left), static_cast<float>(bottom)};
    OutlineToCell(segments, origin, cell);
    // The quad covers the whole cell, padding included, so it is larger than the visible glyph.
    glyph.quadMin = origin;
    glyph.quadMax = origin + Vec2{static_cast<float>(cell.width), static_cast<float>(cell.height)};
    return true;
}

float GlyphRasterizer::Kerning(uint32_t left, uint32_t right) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           impl_->scale;
}

}  // namespace engine::ui
