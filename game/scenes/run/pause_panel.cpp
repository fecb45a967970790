// The pause card: the lifetime figures and the ways on (resume, options,
// restart, the menu).
#include "content/icon/icons.hpp"
#include "game/autopilot/autopilot_step.hpp"
#include "game/run/game_manager.hpp"
#include "game/scenes/run/run_parts.hpp"

namespace game::run_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

void BuildPausePanel(GameManager& gm) {
    Canvas& canvas = PanelCanvas("Pause", kPauseOrder);
    gm.pause = &canvas;
    GameObject& root = canvas.gameObject();
    Veil(root, 0.6f);
    GameObject& card = Card(root, {780, 820}, "Pause Card");
    CardTitle(card, "PAUSED");
    // Returns the address of the tile's value label, which the GameManager keeps. Tiles are 220
    // wide and 236 apart, so 16 is left between them and the three span 692, the width of the
    // RESUME button below.
    auto tile = [&](float x, Icon icon, const char* caption, const char* value) {
        return &StatTile(card, UiPlace::At({0.5f, 1}, {220, 170}, {x, -196}), icon, caption, value);
    };
    gm.pause_totalCarsEquippedText = tile(-236, Icon::Car, "CARS", "0/10");
    gm.pause_totalDistanceText = tile(0, Icon::Play, "DISTANCE", "0.00 KM");
    gm.pause_totalChallengesText = tile(236, Icon::Star, "CHALLENGES", "0/15");

    OnClick(
        TextButton(card, UiPlace::At({0.5f, 1}, {692, 116}, {0, -402}), "RESUME", true, Icon::Play),
        [&gm] { gm._Resume(); });
    // The half-width pair lines up with the full rows: 334 wide and centred at -179 and 179, the
    // two reach from -346 to 346 (692 in all) with 24 between them.
    OnClick(TextButton(card, UiPlace::At({0.5f, 1}, {334, 100}, {-179, -538}), "OPTIONS", false,
                       Icon::Gear),
            [&gm] { gm._Options(); });
    // OnClick returns the button it was given, so the handler is bound first and the same button
    // is then marked for the autopilot.
    MarkAutopilotStep(
        OnClick(TextButton(card, UiPlace::At({0.5f, 1}, {334, 100}, {179, -538}), "RESTART", false),
                [&gm] { gm._Restart(); }),
        RouteKey::kAgain);
    MarkAutopilotStep(
        OnClick(TextButton(card, UiPlace::At({0.5f, 1}, {692, 100}, {0, -660}), "MAIN MENU", false),
                [&gm] { gm._MainMenu(); }),
        RouteKey::kMenu);
}

}  // namespace game::run_ui
