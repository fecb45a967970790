// The countdown the run opens on and resumes behind: "GET READY" over a
// ring that counts 3, 2, 1.
#include "game/base/ui_theme.hpp"
#include "game/run/game_manager.hpp"
#include "game/scenes/run/run_parts.hpp"
#include "game/util/pop_on_change.hpp"

namespace game::run_ui {

using namespace engine;
using namespace engine::UiKit;

void BuildCountdownPanel(GameManager& gm) {
    // Shown from the first frame: the scene opens on the count.
    Canvas& canvas = PanelCanvas("Resume Counter", kCountdownOrder, true);
    gm.resumecounter = &canvas;
    GameObject& root = canvas.gameObject();
    Veil(root, 0.25f).raycastTarget = false;
    Text& ready = Label(root, UiPlace::At({0.5f, 0.5f}, {700, 70}, {0, 250}), "GET READY",
                        FontFace::Display, 64.0f, UiTheme::kText);
    ready.shadowColor = UiTheme::kShadow;
    auto& ring = Element("Ring", root, UiPlace::At({0.5f, 0.5f}, {360, 360}, {0, -10}))
                     .AddComponent<Image>();
    ring.sprite = Sprite::MakeCircle(10.0f, UiTheme::kAccent);
    ring.color = UiTheme::kPanel;
    ring.raycastTarget = false;
    Text& count = Label(ring.gameObject(), UiPlace::Fill(), "3", FontFace::Display, 290.0f);
    count.settings.bestFit = true;
    count.settings.minSize = 120.0f;
    count.shadowColor = UiTheme::kShadow;
    count.shadowOffset = {0, -6};
    gm.resumecounterText = &count;
    root.AddComponent<PopOnChange>().label = &count;
}

}  // namespace game::run_ui
