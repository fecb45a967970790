/*
 * Lays out a label when its inputs change and adds its glyphs to the batch, shadow first so the
 * text covers it. The layout stays in layout units, and mapping to pixels happens per glyph at
 * draw time.
 */
#include "engine/ui/text.hpp"

#include "engine/ui/ui_atlas.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

const ui::TextLayout& Text::Layout(Vec2 rectSize) {
    const UiSystem* ui = UiSystem::Find();
    const float scale = ui ? ui->textScale() : 1.0f;
    // Everything Compute depends on is compared here, so a new input to it must join this test and
    // the copies below. Colours are left out because they are applied when drawing.
    if (text != laidOutText_ || settings != laidOutSettings_ || rectSize != laidOutSize_ ||
        scale != laidOutScale_) {
        layout_.Compute(text, settings, rectSize, ui::SharedUiAtlas().font(settings.font), scale);
        laidOutText_ = text;
        laidOutSettings_ = settings;
        laidOutSize_ = rectSize;
        laidOutScale_ = scale;
    }
    return layout_;
}

void Text::Populate(UiBatch& batch, const UiDrawContext& where) {
    const Color tint = drawColor();
    if (tint.a <= 0.0f || text.empty()) return;
    const ui::TextLayout& layout = Layout(where.rect.size());
    if (shadowColor.a > 0.0f) {
        AddGlyphs(batch, layout, where.mapping, where.rect.min + shadowOffset,
                  shadowColor * Color{1.0f, 1.0f, 1.0f, tint.a});
    }
    AddGlyphs(batch, layout, where.mapping, where.rect.min, tint);
}

void AddGlyphs(UiBatch& batch, const ui::TextLayout& layout, const UiMapping& mapping, Vec2 rectMin,
               const Color& color) {
    for (const ui::PlacedGlyph& g : layout.glyphs) {
        const UiRect px = mapping.Apply(UiRect{rectMin + g.quad.min, rectMin + g.quad.max});
        // Box glyphs are drawn as hollow outlines instead of atlas cells. The border is 8% of the
        // width but at least one pixel: 4 at 50 pixels wide, 1 at 10.
        if (g.box) {
            ShapeStyle box{.top = Color{0.0f},
                           .bottom = Color{0.0f},
                           .radius = 0.0f,
                           .border = std::max(1.0f, px.width() * 0.08f),
                           .borderColor = color};
            batch.AddShape(px, box);
        } else {
            batch.AddAtlasQuad(px, g.uv.uvMin, g.uv.uvMax, color);
        }
    }
}

}  // namespace engine
