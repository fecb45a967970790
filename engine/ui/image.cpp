/*
 * Turns the sprite into at most one batch entry: an atlas quad for icons, a styled shape for
 * rectangles and circles.
 */
#include "engine/ui/image.hpp"

#include "engine/ui/ui_atlas.hpp"

namespace engine {
namespace {

UiRect Square(const UiRect& r) {
    const float side = std::min(r.width(), r.height());
    const Vec2 half{side * 0.5f};
    return {r.center() - half, r.center() + half};
}

}  // namespace

void Image::Populate(UiBatch& batch, const UiDrawContext& where) {
    const Color tint = drawColor();
    if (tint.a <= 0.0f) return;
    UiRect px = where.pixels();
    const float scale = where.pixelsPerUnit();
    const bool square = sprite.kind != Sprite::Kind::Rectangle && preserveAspect;
    if (square) px = Square(px);
    if (sprite.kind == Sprite::Kind::Icon) {
        // Icons have no partial fill: an amount of 0 hides the icon, and 0.3 still draws it whole.
        if (fillMethod != FillMethod::None && fillAmount <= 0.0f) return;
        // The cell carries padding around the icon's square.
        const float pad = (ui::kSdfSpread + 1.0f) / ui::kIconCellPixels;
        // The quad grows by the cell's padding so that the icon itself still spans px: at 64
        // pixels, 7 more on each side.
        const Vec2 grow = px.size() * pad;
        const ui::AtlasRegion* uv = ui::SharedUiAtlas().icon(sprite.icon);
        if (uv) batch.AddAtlasQuad({px.min - grow, px.max + grow}, uv->uvMin, uv->uvMax, tint);
        return;
    }
    ShapeStyle style;
    style.top = sprite.gradientTop * tint;
    style.bottom = sprite.gradientBottom * tint;
    style.border = sprite.borderWidth * scale;
    // The border keeps its own colour but takes the tint's alpha, so it fades with the fill.
    style.borderColor = sprite.borderColor * Color{1.0f, 1.0f, 1.0f, tint.a};
    style.radius = sprite.kind == Sprite::Kind::Circle ? 1e9f : sprite.cornerRadius * scale;
    const ShapeFill fill{static_cast<ShapeFill::Method>(fillMethod), fillAmount, fillReverse};
    batch.AddShape(px, style, fill);
}

}  // namespace engine
