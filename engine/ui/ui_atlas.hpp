#pragma once
// Everything the interface samples from one texture: the glyphs of every face
// and the icons. Made once per process, on first use, from the font files.
#include "engine/ui/font.hpp"
#include "engine/ui/icons.hpp"
#include "engine/ui/sdf_atlas.hpp"

namespace engine::ui {

struct UiAtlas {
    SdfAtlas atlas;
    Font fonts[kFontFaceCount];
    AtlasRegion icons[kIconCount];

    const Font& font(FontFace face) const { return fonts[static_cast<int>(face)]; }
    const AtlasRegion& icon(Icon i) const { return icons[static_cast<int>(i)]; }
};

// The process's atlas. A face whose file is missing warns once and borrows the
// other face; with no usable file at all, text is drawn as boxes.
const UiAtlas& SharedUiAtlas();

}  // namespace engine::ui
