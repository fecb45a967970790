// The run's options card: music and effects volume.
#include "content/icon/icons.hpp"
#include "game/base/ui_theme.hpp"
#include "game/run/game_manager.hpp"
#include "game/scenes/run/run_parts.hpp"

namespace game::run_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

void BuildOptionsPanel(GameManager& gm) {
    Canvas& canvas = PanelCanvas("Options", kOptionsOrder);
    gm.options = &canvas;
    GameObject& root = canvas.gameObject();
    Veil(root, 0.7f);
    GameObject& card = Card(root, {780, 820}, "Options Card");
    // Opaque and of the pause card's size: it opens over it and hides it whole.
    card.GetComponent<Image>()->color = {0.06f, 0.08f, 0.13f, 1.0f};
    CardTitle(card, "OPTIONS");
    OnClick(RoundIconButton(card, UiPlace::At({1, 1}, {88, 88}, {-28, -28}), Icon::Close),
            [&gm] { gm._CloseOptions(); });
    // One y places a whole row: the icon at y, the name 2 higher and the slider 62 lower. MUSIC at
    // -236 puts its slider at -298, ending at -362, which leaves 58 before EFFECTS starts at -420.
    // The explicit Slider& return is needed, as a deduced one would be a copy and &row(...) could
    // not point at the slider on the card.
    auto row = [&](float y, const char* name) -> Slider& {
        IconImage(card, UiPlace::At({0, 1}, {48, 48}, {48, y}), Icon::Volume, UiTheme::kAccent);
        Label(card, UiPlace::At({0, 1}, {400, 52}, {112, y + 2}), name, FontFace::Display, 48.0f,
              UiTheme::kText, TextAnchor::MiddleLeft);
        Slider& slider = MakeSlider(card, UiPlace::At({0.5f, 1}, {684, 64}, {0, y - 62}), 1.0f);
        slider.minValue = 0.0f;
        slider.maxValue = 1.0f;
        return slider;
    };
    gm.musicSlider = &row(-236, "MUSIC");
    // The listener is added after row has set the range, so that setup cannot reach MusicVolume.
    gm.musicSlider->onValueChanged.AddPersistentListener([&gm](float v) { gm.MusicVolume(v); });
    gm.sfxSlider = &row(-420, "EFFECTS");
    gm.sfxSlider->onValueChanged.AddPersistentListener([&gm](float v) { gm.SFXVolume(v); });
    // Volumes are passed on while a slider moves, so DONE has nothing to apply and does just what
    // the corner button does.
    OnClick(
        TextButton(card, UiPlace::At({0.5f, 0}, {460, 112}, {0, 56}), "DONE", true, Icon::Check),
        [&gm] { gm._CloseOptions(); });
}

}  // namespace game::run_ui
