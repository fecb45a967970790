// The options' text size: one button that says the size in force and steps to
// the next at each tap, round from the largest to the designed one.
#include <string>

#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/accessibility.hpp"
#include "game/util/audio_manager.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;

namespace {

std::string Caption() {
    const int percent = static_cast<int>(Accessibility::TextScale() * 100.0f + 0.5f);
    return "TEXT SIZE: " + std::to_string(percent) + "%";
}

}  // namespace

void TextSizeButton(GameObject& row) {
    Button& button =
        TextButton(row, {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {-6, 0}, {-12, 0}}, Caption(), false);
    button.gameObject().SetName("Text Size Button");
    Text& caption = *button.GetComponentInChildren<Text>();
    OnClick(button, [&caption] {
        Accessibility::SetTextSize((Accessibility::TextSize() + 1) % Accessibility::kTextSizeCount);
        caption.text = Caption();
        PlaySound("ForwardButton");
    });
}

}  // namespace game::menu_ui
