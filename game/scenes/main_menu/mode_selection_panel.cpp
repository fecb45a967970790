// Mode selection: for now one choice, an endless run with one-way traffic.
#include "engine/prefs/player_prefs.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/frontend/menu_autopilot.hpp"
#include "game/modes/mode_numbers.hpp"
#include "game/run/profile_keys.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;

Canvas& BuildModeSelectionPanel(MenuBuild& menu) {
    MainMenuManager& mm = menu.manager;
    Canvas& canvas = PanelCanvas("Mode Selection", kPanelOrder);
    GameObject& root = canvas.gameObject();
    Veil(root, 0.55f);
    BackButton(root, [&mm] { mm._CloseModeSelection(); });
    PanelTitle(root, "SELECT MODE");
    CoinBalance(root);

    Image& card = Panel(root, UiPlace::At({0.5f, 0.5f}, {560, 560}, {0, -20}), "Endless Card");
    card.sprite = Sprite::Rounded(36.0f, 3.0f, UiTheme::kAccent);
    GameObject& o = card.gameObject();
    IconImage(o, UiPlace::At({0.5f, 1}, {150, 150}, {0, -60}), Icon::Car, UiTheme::kAccent);
    Label(o, UiPlace::At({0.5f, 1}, {480, 100}, {0, -230}), "ENDLESS", FontFace::Display, 96.0f);
    Text& line = Label(o, UiPlace::At({0.5f, 1}, {460, 80}, {0, -330}),
                       "Drive as far as you can. Three hits end the run.", FontFace::BodyBold,
                       28.0f, UiTheme::kTextDim);
    line.settings.wrap = true;
    Button& go = OnClick(
        TextButton(o, UiPlace::At({0.5f, 0}, {460, 112}, {0, 36}), "DRIVE", true, Icon::Play),
        [&mm] {
            PlayerPrefs::SetInt(ProfileKeys::CurrentMode, 0);  // endless
            PlayerPrefs::SetInt(ProfileKeys::ModeType, 0);     // one-way
            mm._Loading();
        });
    go.gameObject().SetName("Endless Button");
    MarkAutopilotStep(go, AutopilotOrder::kMode);
    return canvas;
}

}  // namespace game::menu_ui
