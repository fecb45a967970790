#pragma once
// Pieces shared by the run's panels: the card look, headings, statistic tiles,
// and the small components that bring the screens to life.
#include <functional>
#include <string>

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
engine::Text& StatTile(engine::GameObject& parent, const engine::UiPlace& place, engine::Icon icon,
                       const std::string& caption, const std::string& value);
void Name(engine::Component& component, const std::string& name);

// Follows the car's nitro tank (0..100) on a bar.
class NitroGauge : public engine::Component {
  public:
    const GameManager* gameManager = nullptr;
    engine::Image* fill = nullptr;
    void Update() override;
};

// Grows the label and settles it back each time its text changes: the
// countdown's beat.
class PopOnChange : public engine::Component {
  public:
    engine::Text* label = nullptr;
    float popScale = 1.35f;
    float seconds = 0.3f;
    // Each showing pops again.
    void OnEnable() override { shown_.clear(); }
    void LateUpdate() override;

  private:
    std::string shown_;
    float age_ = 1e9f;
};

// A bar that follows a percentage label, 0 to 98 %, as the loading count writes it.
class PercentageBar : public engine::Component {
  public:
    const engine::Text* percentage = nullptr;
    engine::Image* fill = nullptr;
    void Update() override;
};

// Cracked glass: a few thin splinters radiating from an impact point, with
// ring fragments between them. Fixed shapes, so every crash looks the same.
class GlassCracks : public engine::Graphic {
  public:
    GlassCracks() { raycastTarget = false; }
    Vec2 impact{0.80f, 0.70f};  // normalised point of the rectangle
    float lineWidth = 4.0f;     // layout units
    void Populate(engine::UiBatch& batch, const engine::UiDrawContext& where) override;
};

// Lines up the active children side by side from the left edge, `gap`
// apart, so whichever widgets a screen shows sit together.
class RowOfActive : public engine::Component {
  public:
    float gap = 16.0f;
    void LateUpdate() override;
};

// The builders of each screen, called by BuildRunInterface.
void BuildHud(GameManager& gm, PlayerInput& input);
// The challenge objective down the left side, on `gm.challenges`.
void BuildChallengePanel(GameManager& gm, engine::GameObject& hud);
void BuildCountdown(GameManager& gm);
void BuildPause(GameManager& gm);
void BuildOptions(GameManager& gm);
void BuildLoading(GameManager& gm);
void BuildRevive(GameManager& gm, RunInterface& out);
void BuildCrashed(GameManager& gm);
void BuildGameOver(GameManager& gm, RunInterface& out);

}  // namespace run_ui
}  // namespace game
