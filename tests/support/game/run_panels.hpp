#pragma once
// The run's interface on its own: built by the scene's builder over a
// GameManager and a PlayerInput that only hold fields (their object stays
// inactive, so none of their hooks run), and the arrangements its pictures show.
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_kit.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/base/ui_theme.hpp"
#include "game/modes/challenges.hpp"
#include "game/run/game_manager.hpp"
#include "game/scenes/run/run_interface.hpp"
#include "game/vehicle/player_input.hpp"

namespace testing_support {

struct RunPanels {
    explicit RunPanels(engine::Vec2 screen, bool draw = false);

    const engine::UiKit::StyleScope look{
        game::UiTheme::kKitStyle};  // as the game sets it at launch
    std::vector<engine::Canvas*> panels() const;
    // One panel shown, the revive offer hidden.
    void Show(engine::Canvas* panel);
    std::vector<game::UIController*> holdButtons() const;
    engine::UiRect CanvasRect() const;

    engine::Engine engine;
    engine::UiSystem& ui;
    game::GameManager* gm = nullptr;
    game::PlayerInput* input = nullptr;
    game::RunInterface built;
};

// The challenge panel as a level shows it: the description and the given counters.
using ChallengeWidget = engine::GameObject* game::Challenges::*;
game::Challenges& ShowChallenge(RunPanels& run, std::initializer_list<ChallengeWidget> counters);

// Figures as a run shows them, so the pictures read like a game in progress.
void FillRun(game::GameManager& gm);

// What the pictures are drawn over: a flat stand-in for the road.
constexpr engine::Color kRunPanelsBackdrop{0.07f, 0.13f, 0.30f, 1.0f};

struct RunPanelsShot {
    const char* file;
    void (*arrange)(RunPanels&);
    bool overTheRoad;  // the display, which leaves the road to be seen
};
// The landscape pictures, then the portrait ones.
extern const std::vector<RunPanelsShot> kRunPanelsLandscape;
extern const std::vector<RunPanelsShot> kRunPanelsPortrait;

// Arranges the shot and lets its pops settle in two long frames, drawing
// nothing worth keeping; the next frame is the picture.
void Settle(RunPanels& run, const RunPanelsShot& shot);

}  // namespace testing_support
