#pragma once
// The gameplay scene's interface, shared by the builders of its screens. Each
// screen has its own builder in its own file; BuildRunInterface calls them in
// turn. A builder creates its canvas, fills it, hands its labels, panels and
// buttons to the GameManager and marks the buttons the autopilot taps.
#include <string>

#include "content/icon/icons.hpp"
#include "engine/ui/ui_kit.hpp"
#include "game/scenes/panel_parts.hpp"

namespace game {

class GameManager;
class PlayerInput;
struct RunInterface;

namespace run_ui {

using engine::Vec2;
using panel_parts::LoadingScreen;
using panel_parts::OnClick;
using panel_parts::PanelCanvas;
using panel_parts::Veil;

// Panels stack above the heads-up display; options open over the pause panel
// and the loading card covers everything.
inline constexpr int kHudOrder = 10;
inline constexpr int kReviveOrder = 15;
inline constexpr int kCountdownOrder = 20;
inline constexpr int kCrashedOrder = 20;
inline constexpr int kPauseOrder = 30;
inline constexpr int kGameOverOrder = 30;
inline constexpr int kOptionsOrder = 40;
inline constexpr int kLoadingOrder = 50;

inline constexpr engine::Color kHealth{0.96f, 0.30f, 0.28f, 1.0f};

// A dark rounded card centred on the screen, offset by `position`.
engine::GameObject& Card(engine::GameObject& parent, Vec2 size, const std::string& name,
                         Vec2 position = Vec2{0.0f});
// A big title across the top of a card with an accent rule under it; returns the label.
engine::Text& CardTitle(engine::GameObject& card, const std::string& text, float size = 96.0f);
// An icon, a small caption and a value label in a glass tile; returns the value label.
engine::Text& StatTile(engine::GameObject& parent, const engine::UiPlace& place, content::Icon icon,
                       const std::string& caption, const std::string& value);
void Name(engine::Component& component, const std::string& name);

// The screens, one builder each.
void BuildHudPanel(GameManager& gm, PlayerInput& input);
// The challenge objective and its chips down the left of the heads-up display,
// on `gm.challenges`.
void BuildChallengePanel(GameManager& gm, engine::GameObject& hud);
void BuildCountdownPanel(GameManager& gm);
void BuildPausePanel(GameManager& gm);
void BuildOptionsPanel(GameManager& gm);
void BuildLoadingPanel(GameManager& gm);
void BuildRevivePanel(GameManager& gm, RunInterface& out);
void BuildCrashedPanel(GameManager& gm);
void BuildGameOverPanel(GameManager& gm, RunInterface& out);

}  // namespace run_ui
}  // namespace game
