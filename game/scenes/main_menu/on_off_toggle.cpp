// The options' on/off switches: one button whose caption says the setting's
// state, flipped by a tap and kept in the profile.
#include "content/icon/icons.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/accessibility.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/frame_rate_switch.hpp"
#include "game/util/vibration_moments.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;

namespace {

std::string Caption(const OnOffSetting& setting) {
    return std::string(setting.label) + (setting.get() ? ": ON" : ": OFF");
}

}  // namespace

Button& OnOffToggle(GameObject& parent, const UiPlace& place, const OnOffSetting& setting) {
    Button& button = TextButton(parent, place, Caption(setting), false, setting.icon);
    button.gameObject().SetName(std::string(setting.name) + " Toggle");
    Text& caption = *button.GetComponentInChildren<Text>();
    OnClick(button, [&caption, setting] {
        setting.set(!setting.get());
        caption.text = Caption(setting);
        PlaySound("ForwardButton");
    });
    return button;
}

// Reduced motion across the top; the frame rate and vibration share the row under it.
void FrameRateToggle(GameObject& toggles) {
    OnOffToggle(toggles, {{0, 1}, {0.5f, 1}, {0.5f, 1}, {-6, -100}, {-12, 88}},
                {"Frame Rate", "FRAME RATE", FrameRateSwitch::Shown, FrameRateSwitch::SetShown});
}

void VibrationToggle(GameObject& toggles) {
    OnOffToggle(toggles, {{0.5f, 1}, {1, 1}, {0.5f, 1}, {6, -100}, {-12, 88}},
                {"Vibration", "VIBRATION", VibrationOn, SetVibrationOn});
}

void ReducedMotionToggle(GameObject& toggles) {
    OnOffToggle(toggles, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 88}},
                {"Reduced Motion", "REDUCED MOTION", Accessibility::ReducedMotion,
                 Accessibility::SetReducedMotion, content::Icon::Camera});
}

// Under the quality cards, the right half of their row.
void LeftHandedToggle(GameObject& row) {
    OnOffToggle(
        row, {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {6, 0}, {-12, 0}},
        {"Left Handed", "LEFT-HANDED", Accessibility::LeftHanded, Accessibility::SetLeftHanded});
}

}  // namespace game::menu_ui
