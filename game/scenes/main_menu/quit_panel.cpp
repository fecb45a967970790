// The question the back key asks on the main menu: a card over the menu with
// QUIT and STAY, STAY being where the thumb lands and what the back key picks.
#include "content/icon/icons.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/back_key_target.hpp"
#include "game/frontend/quit_confirmation.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

constexpr Vec2 kCardSize{860, 440};
constexpr Vec2 kButtonSize{360, 120};

}  // namespace

QuitConfirmation& BuildQuitPanel() {
    Canvas& canvas = PanelCanvas("Quit", kQuitOrder);
    GameObject& root = canvas.gameObject();
    Veil(root, 0.7f);
    auto& question = root.AddComponent<QuitConfirmation>();
    question.panel = &canvas;
    Image& card = Panel(root, UiPlace::At({0.5f, 0.5f}, kCardSize), "Quit Card");
    card.sprite.cornerRadius = 36.0f;
    card.color = {0.06f, 0.08f, 0.13f, 0.96f};
    GameObject& o = card.gameObject();
    Label(o, UiPlace::At({0.5f, 1}, {780, 110}, {0, -50}), "QUIT THE GAME?", FontFace::Display,
          96.0f);
    Label(o, UiPlace::At({0.5f, 1}, {780, 44}, {0, -170}), "Your coins and cars are kept.",
          FontFace::Body, 30.0f, UiTheme::kTextDim);
    Button& quit = OnClick(
        TextButton(o, UiPlace::At({0.5f, 0}, kButtonSize, {-200, 50}), "QUIT", false, Icon::Close),
        [&question] { question._Quit(); });
    quit.gameObject().SetName("Quit Button");
    Button& stay = OnClick(
        TextButton(o, UiPlace::At({0.5f, 0}, kButtonSize, {200, 50}), "STAY", true, Icon::Play),
        [&question] { question._Stay(); });
    stay.gameObject().SetName("Stay Button");
    stay.gameObject().AddComponent<BackKeyTarget>();
    return question;
}

}  // namespace game::menu_ui
