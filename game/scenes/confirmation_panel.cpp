/*
 * Builds the card and wires it to a Confirmation component on the canvas's root. The component
 * gets pointers to the canvas and the two texts, and the buttons call its _Cancel and _Confirm.
 * Nothing here knows what is being asked: the texts start empty.
 */
#include "game/scenes/confirmation_panel.hpp"

#include "content/icon/icons.hpp"
#include "game/autopilot/autopilot_step.hpp"
#include "game/base/ui_theme.hpp"
#include "game/frontend/back_key_target.hpp"
#include "game/scenes/panel_parts.hpp"
#include "game/util/confirmation.hpp"

namespace game::panel_parts {

using namespace engine;
using namespace engine::UiKit;

namespace {
constexpr Vec2 kCard{900, 500};
constexpr Vec2 kButton{380, 120};
}  // namespace

Canvas& ConfirmationPanel(int sortOrder) {
    Canvas& canvas = PanelCanvas("Confirmation", sortOrder);
    GameObject& root = canvas.gameObject();
    Veil(root, 0.6f);  // and nothing under it takes a tap while it asks
    auto& confirmation = root.AddComponent<Confirmation>();
    confirmation.panel = &canvas;

    Image& card = Panel(root, UiPlace::At({0.5f, 0.5f}, kCard), "Confirmation Card");
    card.sprite = Sprite::Rounded(36.0f, 3.0f, UiTheme::kPanelEdge);
    card.color = {0.06f, 0.08f, 0.13f, 0.98f};
    GameObject& o = card.gameObject();
    // The width of 900 - 80 = 820 leaves a 40-unit margin on each side of the card. Best fit lets
    // a long question shrink from 84 to 48.
    confirmation.questionText = &Label(o, UiPlace::At({0.5f, 1}, {kCard.x - 80, 100}, {0, -60}), "",
                                       FontFace::Display, 84.0f);
    confirmation.questionText->settings.bestFit = true;
    confirmation.questionText->settings.minSize = 48.0f;
    confirmation.detailText = &Label(o, UiPlace::At({0.5f, 1}, {kCard.x - 80, 80}, {0, -170}), "",
                                     FontFace::Display, 72.0f, UiTheme::kAccent);
    // The centres lie 190 + 20 = 210 units either side of the middle, so the buttons span -400 to
    // -20 and 20 to 400, with a 40-unit gap. The handlers hold the component by reference, which
    // relies on it living on the root above both buttons.
    Button& cancel =
        OnClick(TextButton(o, UiPlace::At({0.5f, 0}, kButton, {-kButton.x * 0.5f - 20, 48}),
                           "CANCEL", false),
                [&confirmation] { confirmation._Cancel(); });
    cancel.gameObject().SetName("Cancel Button");
    // The back key goes to Cancel, so backing out never confirms a purchase.
    cancel.gameObject().AddComponent<BackKeyTarget>();
    Button& confirm =
        OnClick(TextButton(o, UiPlace::At({0.5f, 0}, kButton, {kButton.x * 0.5f + 20, 48}),
                           "CONFIRM", true, content::Icon::Check),
                [&confirmation] { confirmation._Confirm(); });
    confirm.gameObject().SetName("Confirm Button");
    // Marks the button the scripted player presses for its confirm step.
    MarkAutopilotStep(confirm, RouteKey::kConfirm);
    return canvas;
}

}  // namespace game::panel_parts
