/*
 * Builds the data text is drawn from: metrics, glyph quads, distance-field cells and a kerning
 * table, all in pixels at the base em size. BuildFont fills a font from a file's bytes, while
 * BoxFont makes up plausible metrics without any file. Get and Kerning then answer lookups from
 * either kind of font.
 */
#include "engine/ui/font.hpp"

#include <SDL.h>

#include <cstdlib>

#include "engine/ui/glyph_sdf.hpp"

namespace engine::ui {
namespace {

constexpr uint32_t kFirstKerned = 32;
constexpr uint32_t kKernedCount = 95;

struct FaceFiles {
    const char* assetName;
    const char* systemPath;
};
// Indexed by the FontFace value, so the rows must keep the enum's order.
constexpr FaceFiles kFaceFiles[kFontFaceCount] = {
    {"BebasNeue-Bold.otf", "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf"},
    {"Inter-Regular.otf", "/usr/share/fonts/opentype/inter/Inter-Regular.otf"},
    {"Inter-SemiBold.otf", "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf"},
};

// Leaves out the control ranges 0 to 31 and 127 to 159, whose glyph slots stay marked as not
// present.
bool IsLatin1Printable(uint32_t c) {
    return (c >= 32 && c < 127) || (c >= 160 && c < 256);
}

std::string AssetFolder() {
    // An environment variable that is set but empty counts as unset.
    if (const char* env = std::getenv("LANESHIFT_ASSETS"); env && *env) return env;
    std::string folder = "assets";
    if (char* base = SDL_GetBasePath()) {
        // SDL's base path already ends in a separator, and the caller must free it with SDL_free.
        folder = std::string(base) + "assets";
        SDL_free(base);
    }
    return folder;
}

// Every digit advances by the widest digit, centred in it.
void MakeDigitsTabular(Font& font) {
    float widest = 0.0f;
    for (uint32_t c = '0'; c <= '9'; ++c) widest = std::max(widest, font.glyphs[c].advance);
    for (uint32_t c = '0'; c <= '9'; ++c) {
        Glyph& g = font.glyphs[c];
        // Half the added width goes on the left: a digit advancing 16 where the widest advances 20
        // has its quad moved right by 2.
        const Vec2 shift{(widest - g.advance) * 0.5f, 0.0f};
        g.quadMin += shift;
        g.quadMax += shift;
        g.advance = widest;
    }
}

}  // namespace

const Glyph& Font::Get(uint32_t codepoint) const {
    if (codepoint < glyphs.size() && glyphs[codepoint].present) return glyphs[codepoint];
    return glyphs['?'];
}

float Font::Kerning(uint32_t left, uint32_t right) const {
    // Codepoints below 32 wrap round to huge unsigned values, so the one upper bound check rejects
    // them too. 'A' then 'V' gives 33 and 54, entry 33 * 95 + 54 = 3189.
    const uint32_t l = left - kFirstKerned, r = right - kFirstKerned;
    if (kerning.empty() || l >= kKernedCount || r >= kKernedCount) return 0.0f;
    return kerning[l * kKernedCount + r];
}

std::vector<std::string> FontCandidates(FontFace face) {
    const FaceFiles& f = kFaceFiles[static_cast<int>(face)];
    return {AssetFolder() + "/fonts/" + f.assetName, f.systemPath};
}

bool BuildFont(const std::vector<uint8_t>& bytes, Font& font, std::vector<SdfCell>& cells,
               int firstCell) {
    GlyphRasterizer raster;
    if (!raster.Open(bytes, Font::kBasePixels)) return false;
    raster.VerticalMetrics(font.ascent, font.descent, font.lineGap);
    for (uint32_t c = 0; c < font.glyphs.size(); ++c) {
        if (!IsLatin1Printable(c)) continue;
        Glyph& g = font.glyphs[c];
        SdfCell cell;
        if (!raster.Render(c, g, cell)) continue;
        g.present = true;
        if (cell.width > 0) {
            // firstCell is the atlas index of cells[0], so the glyph's own index adds its position
            // in the vector. Blank glyphs skip this and keep cell -1.
            g.cell = firstCell + static_cast<int>(cells.size());
            cells.push_back(std::move(cell));
        }
    }
    font.capHeight = raster.CapHeight();
    font.kerning.resize(kKernedCount * kKernedCount);
    for (uint32_t l = 0; l < kKernedCount; ++l) {
        for (uint32_t r = 0; r < kKernedCount; ++r) {
            font.kerning[l * kKernedCount + r] = raster.Kerning(l + kFirstKerned, r + kFirstKerned);
        }
    }
    // Needs the advances of all ten digits, so it runs after the glyph loop.
    MakeDigitsTabular(font);
    return true;
}

Font BoxFont() {
    Font font;
    font.boxes = true;
    const float em = Font::kBasePixels;
    font.ascent = 0.8f * em;
    font.descent = -0.2f * em;
    font.lineGap = 0.1f * em;
    font.capHeight = 0.7f * em;
    for (uint32_t c = 0; c < font.glyphs.size(); ++c) {
        if (!IsLatin1Printable(c)) continue;
        Glyph& g = font.glyphs[c];
        g.present = true;
        g.advance = 0.6f * em;
        // The space and the no-break space advance the pen but get no box.
        if (c != ' ' && c != 160) {
            g.quadMin = {0.08f * em, 0.0f};
            g.quadMax = {0.52f * em, 0.7f * em};
        }
    }
    return font;
}

}  // namespace engine::ui
