// The crashed panel: the reason over cracked glass while the coins are counted.
#include "game/base/ui_theme.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/glass_cracks.hpp"
#include "game/scenes/run/run_parts.hpp"

namespace game::run_ui {

using namespace engine;
using namespace engine::UiKit;

// Layers are made from back to front: tint, glass, then the texts. The GameManager receives the
// canvas, the glass and the reason label, so it can reach each separately.
void BuildCrashedPanel(GameManager& gm) {
    Canvas& canvas = PanelCanvas("Crashed", kCrashedOrder);
    gm.crashed = &canvas;
    GameObject& root = canvas.gameObject();
    auto& tint = Element("Tint", root, UiPlace::FullScreen()).AddComponent<Image>();
    // The gradient carries its own alpha, 0.55 to 0.65, so the scene stays visible behind it.
    tint.sprite = Sprite::Gradient({0.45f, 0.04f, 0.04f, 0.55f}, {0.02f, 0.0f, 0.0f, 0.65f});

    GameObject& glass = Element("Broken Glass", root, UiPlace::FullScreen());
    glass.AddComponent<GlassCracks>().color = {1.0f, 1.0f, 1.0f, 0.55f};
    gm.brokenGlass = &glass;

    Text& reason = Label(root, UiPlace::At({0.5f, 0.5f}, {1000, 220}, {0, 40}), "WRECKED!",
                         FontFace::Display, 210.0f);
    // A longer reason shrinks from 210 towards 80 to stay inside the 1000 by 220 box.
    reason.settings.bestFit = true;
    reason.settings.minSize = 80.0f;
    reason.shadowColor = {0, 0, 0, 0.6f};
    reason.shadowOffset = {0, -8};
    gm.beforeReasonText = &reason;
    // The reason's box ends at 40 - 110 = -70 and the rule's top is at -88, which leaves 18
    // between them.
    auto& rule =
        Element("Rule", root, UiPlace::At({0.5f, 0.5f}, {140, 8}, {0, -92})).AddComponent<Image>();
    rule.sprite = Sprite::Rounded(4.0f);
    rule.color = UiTheme::kAccent;
    Label(root, UiPlace::At({0.5f, 0.5f}, {900, 50}, {0, -140}), "COUNTING YOUR COINS",
          FontFace::BodyBold, 32.0f, UiTheme::kTextDim);
}

}  // namespace game::run_ui
