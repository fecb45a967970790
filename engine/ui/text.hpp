#pragma once
// A text label. Game code writes `text` every frame if it likes: the layout is
// redone only when the string, the settings or the rectangle change.
#include <string>

#include "engine/ui/graphic.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    TextSettings settings;
    // A soft shadow under the glyphs, offset in layout units (y up); alpha 0 for none.
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    Vec2 shadowOffset{0.0f, -3.0f};

    // The layout for the current text in the given rectangle size (layout units),
    // grown by the interface's text scale as far as the rectangle allows.
    const ui::TextLayout& Layout(Vec2 rectSize);
    void Populate(UiBatch& batch, const UiDrawContext& where) override;

  private:
    ui::TextLayout layout_;
    std::string laidOutText_;
    TextSettings laidOutSettings_;
    Vec2 laidOutSize_{-1.0f};
    float laidOutScale_ = 1.0f;
};

// Appends laid-out glyphs at a pixel position, scaled from layout units.
void AddGlyphs(UiBatch& batch, const ui::TextLayout& layout, const UiMapping& mapping, Vec2 rectMin,
               const Color& color);

}  // namespace engine
