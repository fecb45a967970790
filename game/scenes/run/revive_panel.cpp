// The revive offer: a five-second count and the REVIVE button that asks for
// a rewarded advertisement.
#include "content/icon/icons.hpp"
#include "game/autopilot/autopilot_step.hpp"
#include "game/base/ui_theme.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/revive.hpp"
#include "game/scenes/run/run_interface.hpp"
#include "game/scenes/run/run_parts.hpp"
#include "game/util/panel_intro.hpp"
#include "game/util/pop_on_change.hpp"

namespace game::run_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

void BuildRevivePanel(GameManager& gm, RunInterface& out) {
    // Its own layer over the heads-up display, shown by activating its object:
    // the run is over but time runs while the offer counts down.
    Canvas& canvas = CreateCanvas("Revive", kReviveOrder);
    GameObject& root = canvas.gameObject();
    Veil(root, 0.5f);
    GameObject& card = Card(root, {720, 720}, "Revive Card");
    CardTitle(card, "CONTINUE?", 100.0f);

    GameObject& timer = Element("Timer", card, UiPlace::At({0.5f, 1}, {250, 250}, {0, -176}));
    auto& ring = timer.AddComponent<Image>();
    ring.sprite = Sprite::MakeCircle(10.0f, UiTheme::kAccent);
    ring.color = {0.07f, 0.09f, 0.15f, 1};
    ring.raycastTarget = false;
    Text& count = Label(timer, UiPlace::Fill(), "5", FontFace::Display, 170.0f);
    count.shadowColor = UiTheme::kShadow;
    timer.AddComponent<PopOnChange>().label = &count;

    Text& pitch = Label(card, UiPlace::At({0.5f, 1}, {600, 90}, {0, -446}),
                        "WATCH A SHORT VIDEO TO KEEP DRIVING WITH ONE HIT LEFT", FontFace::BodyBold,
                        28.0f, UiTheme::kTextDim);
    pitch.settings.wrap = true;
    out.reviveButton =
        &TextButton(card, UiPlace::At({0.5f, 0}, {560, 120}, {0, 48}), "REVIVE", true, Icon::Play);
    MarkAutopilotStep(*out.reviveButton, RouteKey::kRevive);

    root.AddComponent<Revive>()._text = &count;
    root.AddComponent<PanelIntro>();
    gm.revive = &root;
    root.SetActive(false);
}

}  // namespace game::run_ui
