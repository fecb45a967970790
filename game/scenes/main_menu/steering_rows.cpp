// The options' steering rows: the switch between the arrow buttons and tilt,
// and the tilt's sensitivity; covered, with a note, on a device with no tilt
// sensor.
#include "content/icon/icons.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/steering_options.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/audio_manager.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

constexpr float kSteeringRowY = -100.0f;
constexpr float kSensitivityRowY = -190.0f;

// A row's icon and name at the left, centred on `y`.
void RowCaption(GameObject& section, float y, Icon icon, const char* name) {
    IconImage(section, UiPlace::At({0, 1}, {48, 48}, {0, y + 24}), icon, UiTheme::kAccent);
    Label(section, UiPlace::At({0, 1}, {260, 52}, {64, y + 26}), name, FontFace::Display, 48.0f,
          UiTheme::kText, TextAnchor::MiddleLeft);
}

GameObject& Unavailable(GameObject& section) {
    GameObject& o = Element("No Tilt Sensor", section, UiPlace::Fill());
    // Over both rows, which take no press then; a press on it answers with the null sound.
    GameObject& cover = Element("Rows Cover", o, {{0, 0}, {1, 1}, {0.5f, 0}, {0, -12}, {16, -48}});
    auto& veil = cover.AddComponent<Image>();
    veil.sprite = Sprite::Rounded(18.0f);
    veil.color = {0.03f, 0.04f, 0.08f, 0.72f};
    auto& answer = cover.AddComponent<Button>();
    answer.targetGraphic = &veil;
    answer.pressedScale = 1.0f;
    OnClick(answer, [] { PlaySound("NullButton"); });
    // Its place ends where the lock begins, so a larger text stays clear of it.
    Label(o, UiPlace::At({1, 1}, {200, 40}, {-20, -10}), "NO TILT SENSOR", FontFace::BodyBold,
          24.0f, UiTheme::kAccent, TextAnchor::MiddleRight);
    IconImage(o, UiPlace::At({1, 1}, {30, 30}, {-230, -15}), Icon::Lock, UiTheme::kAccent)
        .raycastTarget = false;
    return o;
}

}  // namespace

void SteeringRows(GameObject& section) {
    auto& steering = section.AddComponent<SteeringOptions>();
    RowCaption(section, kSteeringRowY, Icon::Tilt, "STEERING");
    Image& bar = Panel(section, UiPlace::At({1, 1}, {300, 76}, {-20, kSteeringRowY + 38}),
                       "Steering Switch");
    bar.color = Color{0.0f, 0.0f, 0.0f, 0.35f};
    bar.sprite = Sprite::Rounded(30.0f);
    auto choice = [&](float x0, const char* caption, void (SteeringOptions::*handler)()) {
        const Segment s = SegmentButton(bar.gameObject(), x0, x0 + 0.5f, caption, 34.0f,
                                        [&steering, handler] { (steering.*handler)(); });
        return SteeringOptions::Choice{s.button, s.highlight, s.caption};
    };
    steering.buttons = choice(0.0f, "BUTTONS", &SteeringOptions::_Buttons);
    steering.tilt = choice(0.5f, "TILT", &SteeringOptions::_Tilt);

    RowCaption(section, kSensitivityRowY, Icon::Gear, "SENSITIVITY");
    steering.sensitivity = &MakeSlider(
        section, {{0.5f, 1}, {1, 1}, {0, 0.5f}, {0, kSensitivityRowY}, {-20, 64}}, 0.5f);
    steering.sensitivity->onValueChanged.AddPersistentListener(
        [&steering](float v) { steering.OnSensitivity(v); });
    steering.unavailable = &Unavailable(section);
}

}  // namespace game::menu_ui
