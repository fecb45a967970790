#pragma once
// Everything the interface samples from one texture: the glyphs of every face
// and the registered icons. Made once per process, on first use, from the font
// files and the icons registered by then.
#include <vector>

#include "engine/ui/font.hpp"
#include "engine/ui/icons.hpp"
#include "engine/ui/sdf_atlas.hpp"

namespace engine::ui {

struct UiAtlas {
    SdfAtlas atlas;
    Font fonts[kFontFaceCount];
    std::vector<AtlasRegion> icons;  // in the order of RegisteredIcons()

    const Font& font(FontFace face) const { return fonts[static_cast<int>(face)]; }
    // Null for an icon registered after the atlas was made, or never.
    const AtlasRegion* icon(IconId i) const {
        const int index = RegisteredIndex(i);
        return index >= 0 && index < static_cast<int>(icons.size()) ? &icons[index] : nullptr;
    }
};

// The process's atlas. A face whose file is missing warns once and borrows the
// other face; with no usable file at all, text is drawn as boxes.
const UiAtlas& SharedUiAtlas();
// Starts making the atlas on other threads (the font files are read here),
// so a window can open meanwhile; SharedUiAtlas waits for what is not done.
void PrepareSharedUiAtlas();
// The atlas with its texels, for an upload: made again from the fonts if
// they were released.
const SdfAtlas& SharedUiAtlasForUpload();
// Lets the atlas's 2-3 MB of texels go once the only interface has its copy.
void ReleaseSharedUiAtlasTexels();

}  // namespace engine::ui
