// The options' frame-rate switch, for players and testers who want to see it.
#include "content/icon/icons.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/frame_rate_switch.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

// Read both when the button is built and after each press, so the wording comes from
// FrameRateSwitch's current state and no second flag is kept here.
const char* Caption() {
    return FrameRateSwitch::Shown() ? "FRAME RATE: ON" : "FRAME RATE: OFF";
}

}  // namespace

void FrameRateToggle(GameObject& toggles) {
    Button& button = TextButton(toggles, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 88}}, Caption(),
                                false, Icon::Gear);
    button.gameObject().SetName("Frame Rate Toggle");
    // The click handler keeps a reference to this text, so the button must keep the same Text
    // child for as long as it can be pressed.
    Text& caption = *button.GetComponentInChildren<Text>();
    OnClick(button, [&caption] {
        FrameRateSwitch::SetShown(!FrameRateSwitch::Shown());
        // Must follow SetShown, since Caption() reads the state back; before it, the button would
        // show the old setting.
        caption.text = Caption();
        PlaySound("ForwardButton");
    });
}

}  // namespace game::menu_ui
