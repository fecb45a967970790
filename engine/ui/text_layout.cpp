/*
 * Turns a string into positioned glyph quads inside a rectangle whose origin is the bottom left, y
 * up. Compute decodes the text, breaks it into lines, shrinks the size if the block does not fit,
 * then places glyphs line by line. The codepoints and line ranges are members shared by these
 * steps, so each step relies on the one before having run for the same text and size.
 */
#include "engine/ui/text_layout.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Anchors are numbered row by row from the upper left, three to a row: value 5 is column 2, row 1.
// Reordering the enum would break both helpers.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

void DecodeLatin1(std::string_view s, std::vector<uint32_t>& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<uint8_t>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A bad lead byte or a sequence cut off by the end becomes one '?', and decoding resumes
        // at the next byte.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For C3 A9, C3 & 1F is 3, and 3 << 6 | 29
        // gives E9, which is 233.
        uint32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
        for (int k = 1; k <= extra; ++k) cp = cp << 6 | (static_cast<uint8_t>(s[i + k]) & 0x3Fu);
        out.push_back(cp < 256 ? cp : '?');
        i += static_cast<size_t>(extra) + 1;
    }
}

// Kerning is added only between pairs inside the range, so a line's width does not depend on what
// follows it.
float TextLayout::Measure(size_t begin, size_t end, float scale, const Font& font) const {
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) {
        width += font.Get(codepoints_[i]).advance;
        if (i + 1 < end) width += font.Kerning(codepoints_[i], codepoints_[i + 1]);
    }
    return width * scale;
}

void TextLayout::BreakLines(const TextSettings& settings, float maxWidth, float scale,
                            const Font& font) {
    lineRanges_.clear();
    const size_t n = codepoints_.size();
    size_t lineBegin = 0;
    size_t lineEnd = 0;  // end of the last word that fits on the current line
    auto push = [&](size_t begin, size_t end) {
        lineRanges_.push_back({begin, end, Measure(begin, end, scale, font)});
    };
    // Running to i == n lets the end of the text close the last line as a newline would. Empty
    // text therefore yields one empty line, and a trailing newline adds one.
    for (size_t i = 0; i <= n;) {
        if (i == n || codepoints_[i] == '\n') {
            push(lineBegin, i);
            lineBegin = lineEnd = i + 1;
            i = lineBegin;
            continue;
        }
        if (codepoints_[i] == ' ') {
            ++i;
            continue;
        }
        size_t wordEnd = i;
        while (wordEnd < n && codepoints_[wordEnd] != ' ' && codepoints_[wordEnd] != '\n') {
            ++wordEnd;
        }
        const bool hasWords = lineEnd > lineBegin;
        // The whole line is measured again so that inner spaces and kerning count. Without
        // hasWords, a word wider than the rectangle would push an empty line first; instead it
        // overflows on a line of its own.
        if (settings.wrap && hasWords && Measure(lineBegin, wordEnd, scale, font) > maxWidth) {
            push(lineBegin, lineEnd);
            lineBegin = i;
        }
        lineEnd = wordEnd;
        i = wordEnd;
    }
    // Trailing spaces do not count towards alignment.
    for (Line& line : lineRanges_) {
        while (line.end > line.begin && codepoints_[line.end - 1] == ' ') --line.end;
        line.width = Measure(line.begin, line.end, scale, font);
    }
}

void TextLayout::Compute(std::string_view utf8, const TextSettings& settings, Vec2 rectSize,
                         const Font& font, float grow) {
    DecodeLatin1(utf8, codepoints_);
    glyphs.clear();
    const float base = Font::kBasePixels;
    // Reads the current line count, so it must follow BreakLines at the same scale.
    auto blockHeight = [&](float scale) {
        const float lineStep = font.lineHeight() * scale * settings.lineSpacing;
        return (font.ascent - font.descent) * scale +
               static_cast<float>(std::max<size_t>(lineRanges_.size(), 1) - 1) * lineStep;
    };
    auto layoutAt = [&](float atSize) {
        BreakLines(settings, rectSize.x, atSize / base, font);
        float widest = 0.0f;
        for (const Line& l : lineRanges_) widest = std::max(widest, l.width);
        return Vec2{widest, blockHeight(atSize / base)};
    };
    const float designed = std::max(settings.size, 0.0f);
    size = designed * std::max(grow, 1.0f);
    extent = layoutAt(size);
    constexpr float kSlack = 0.01f;
    auto fits = [&](Vec2 e) { return e.x <= rectSize.x + kSlack && e.y <= rectSize.y + kSlack; };
    // Grown text gives back what its rectangle cannot hold, down to the designed
    // size; best fit may go on below that.
    const float floorSize = settings.bestFit ? std::min(settings.minSize, designed) : designed;
    if (floorSize < size && !fits(extent)) {
        // The largest whole size that fits, searched between the floor and the size.
        float lo = floorSize, hi = size;
        // Halves the range using whole sizes; lo is either the floor or a size that fitted. From
        // 20 to 30 with 26 the largest fit, it tries 25, 27 and 26, then stops because the next
        // middle is 26 again. If nothing fits, the floor is used and the text overflows.
        while (hi - lo > 0.5f) {
            const float mid = std::floor((lo + hi) * 0.5f);
            if (mid <= lo) break;
            if (fits(layoutAt(mid)))
                lo = mid;
            else
                hi = mid;
        }
        size = lo;
        // The last trial may have been a size that failed, so the lines are broken again for the
        // chosen one.
        extent = layoutAt(size);
    }
    lines = static_cast<int>(lineRanges_.size());

    const float scale = size / base;
    const float lineStep = font.lineHeight() * scale * settings.lineSpacing;
    const float capHeight = font.capHeight * scale;
    const float rest = static_cast<float>(std::max(lines, 1) - 1) * lineStep;
    float baseline = 0.0f;
    switch (Row(settings.alignment)) {
        case 0:
            baseline = rectSize.y - font.ascent * scale;
            break;
        // For one line with capitals 20 high in a rectangle of 100, the baseline is (100 + 20) / 2
        // - 20 = 40, and the capitals span 40 to 60.
        case 1:
            // Centre capitals, not the ascender-to-descender box: buttons look centred.
            baseline = (rectSize.y + capHeight + rest) * 0.5f - capHeight;
            break;
        default:
            // Raised by the lines below, so that the last line's descent rests on the bottom edge.
            baseline = -font.descent * scale + rest;
            break;
    }
    for (const Line& line : lineRanges_) {
        // The column, 0 to 2, takes none, half or all of the spare width. A centred line that is
        // too wide starts left of the rectangle and spills equally on both sides.
        float pen =
            (rectSize.x - line.width) * 0.5f * static_cast<float>(Column(settings.alignment));
        for (size_t i = line.begin; i < line.end; ++i) {
            const uint32_t cp = codepoints_[i];
            const Glyph& g = font.Get(cp);
            // Glyphs with nothing to draw, such as spaces, add no quad but still advance the pen.
            if (g.cell >= 0 || (font.boxes && g.quadMax.x > g.quadMin.x)) {
                const Vec2 origin{pen, baseline};
                glyphs.push_back(
                    {{origin + g.quadMin * scale, origin + g.quadMax * scale}, g.uv, font.boxes});
            }
            pen += g.advance * scale;
            if (i + 1 < line.end) pen += font.Kerning(cp, codepoints_[i + 1]) * scale;
        }
        baseline -= lineStep;
    }
}

}  // namespace engine::ui
