// The loading panel the main menu shows while the gameplay scene is prepared.
#include "game/frontend/main_menu_manager.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/scenes/run_interface_parts.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;

Canvas& BuildMenuLoadingPanel(MenuBuild& menu) {
    Canvas& canvas = PanelCanvas("Loading", kLoadingOrder);
    GameObject& root = canvas.gameObject();
    auto& backdrop = Element("Backdrop", root, UiPlace::FullScreen()).AddComponent<Image>();
    backdrop.sprite = Sprite::Gradient({0.08f, 0.12f, 0.26f, 1}, {0.02f, 0.03f, 0.07f, 1});
    Text& title = Label(root, UiPlace::At({0.5f, 0.5f}, {900, 170}, {0, 170}), "LANESHIFT",
                        FontFace::Display, 170.0f);
    title.shadowColor = UiTheme::kShadow;
    title.shadowOffset = {0, -6};
    GameObject& progress =
        Element("Progress", root, UiPlace::At({0.5f, 0.5f}, {760, 120}, {0, -40}));
    Label(progress, {{0, 1}, {0.5f, 1}, {0, 1}, {0, 0}, {0, 80}}, "LOADING", FontFace::Display,
          56.0f, UiTheme::kAccent, TextAnchor::MiddleLeft);
    Text& percentage = Label(progress, {{0.5f, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 80}}, "0%",
                             FontFace::Display, 72.0f, UiTheme::kText, TextAnchor::MiddleRight);
    menu.manager.percentageText = &percentage;
    auto& bar = progress.AddComponent<run_ui::PercentageBar>();
    bar.percentage = &percentage;
    bar.fill = &Bar(progress, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 24}}, 0.0f);
    return canvas;
}

}  // namespace game::menu_ui
