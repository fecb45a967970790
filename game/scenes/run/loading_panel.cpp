// The loading card the run shows on its way out, with a tip under the count.
#include "game/base/ui_theme.hpp"
#include "game/run/game_manager.hpp"
#include "game/scenes/run/run_parts.hpp"

namespace game::run_ui {

using namespace engine;
using namespace engine::UiKit;

void BuildLoadingPanel(GameManager& gm) {
    Canvas& canvas = PanelCanvas("Loading", kLoadingOrder);
    gm.loading = &canvas;
    GameObject& root = canvas.gameObject();
    // LoadingScreen hands back the text it builds, and the GameManager keeps that pointer as
    // percentageText.
    gm.percentageText = &LoadingScreen(root, -60.0f);
    auto& rule =
        Element("Rule", root, UiPlace::At({0.5f, 0.5f}, {120, 8}, {0, 70})).AddComponent<Image>();
    rule.sprite = Sprite::Rounded(4.0f);
    rule.color = UiTheme::kAccent;

    // The box spans the bottom edge less 120 units of width, so its width follows the screen. On a
    // narrow one the line first wraps, then shrinks from 30 towards 18 to stay inside the 80-unit
    // height.
    Text& tip = Label(root, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 90}, {-120, 80}},
                      "TIP: PASS CLOSE TO TRAFFIC FOR BONUS COINS", FontFace::BodyBold, 30.0f,
                      UiTheme::kTextDim);
    tip.settings.wrap = true;
    tip.settings.bestFit = true;
    tip.settings.minSize = 18.0f;
}

}  // namespace game::run_ui
