// The bar a replayed run is watched with: a REPLAY tag over it, pause, speed
// and camera view in the bottom-left corner (where the hold buttons were), and
// the way out in the bottom-right one.
#include "game/scenes/run/replay_panel.hpp"

#include "content/icon/icons.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/base/ui_theme.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/replay_controls.hpp"
#include "game/scenes/run/run_parts.hpp"

namespace game::run_ui {
using namespace engine;
using namespace engine::UiKit;
using content::Icon;

void BuildReplayPanel(GameManager& gm, ReplayPlayer& player) {
    // Above the run's panels, under the loading card.
    Canvas& canvas = PanelCanvas("Replay", kOptionsOrder + 5, true);
    GameObject& root = canvas.gameObject();
    auto& controls = root.AddComponent<ReplayControls>();
    controls.run = &gm;
    controls.player = &player;

    // Above the bar, clear of the top cards in portrait as in landscape.
    Image& tag = Panel(root, UiPlace::At({0.5f, 0}, {300, 76}, {0, 152}), "Replay Tag");
    tag.sprite.cornerRadius = 38.0f;
    tag.raycastTarget = false;
    Label(tag.gameObject(), UiPlace::At({0.5f, 0.5f}, {300, 76}, {0, 0}), "REPLAY",
          FontFace::Display, 56.0f, UiTheme::kAccent);

    const float y = 40.0f;
    Button& pause = OnClick(
        TextButton(root, UiPlace::At({0, 0}, {250, 96}, {40, y}), "PAUSE", false, Icon::Pause),
        [&controls] { controls.TogglePause(); });
    controls.pauseLabel = pause.GetComponentInChildren<Text>();
    Name(pause, "Replay Pause");
    Button& speed = OnClick(TextButton(root, UiPlace::At({0, 0}, {150, 96}, {310, y}), "1X", false),
                            [&controls] { controls.ToggleSpeed(); });
    controls.speedLabel = speed.GetComponentInChildren<Text>();
    Name(speed, "Replay Speed");
    Name(OnClick(RoundIconButton(root, UiPlace::At({0, 0}, {96, 96}, {480, y}), Icon::Camera),
                 [&controls] { controls.NextView(); }),
         "Replay View");
    Name(OnClick(
             TextButton(root, UiPlace::At({1, 0}, {250, 96}, {-40, y}), "EXIT", true, Icon::Close),
             [&controls] { controls.Leave(); }),
         "Replay Exit");
}

}  // namespace game::run_ui
