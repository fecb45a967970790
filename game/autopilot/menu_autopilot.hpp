#pragma once
// The scripted player of `--autopilot`: taps the game's buttons through the
// interface, as a finger would (a press at the button's centre, the release a
// frame later), so one launch plays the whole game round and round: every
// mode, game over, revive, play again, the menu, the garage and the options.
//
// Where it goes is a table of steps (autopilot_route). A button joins the
// route by carrying an AutopilotStep with its key (MarkAutopilotStep); nothing
// here needs to know the panel. Each frame, after a player's pause, it taps a
// button of the current step's key that is on screen, interactable, not
// covered and not showing a lock. An optional step is passed over when a later
// one is ready first. An advertisement card is closed once its countdown has
// run, as a player would. It lives from the first menu to the end of the
// launch, so the route goes on across scenes.
#include <cstddef>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/autopilot/autopilot_route.hpp"
#include "game/autopilot/autopilot_step.hpp"

namespace engine {
class Button;
}

namespace game {

class MenuAutopilot : public engine::Component {
  public:
    float pauseSeconds = 0.6f;  // real seconds between taps, a player's glance

    // Made once, with the first menu, and kept across scenes.
    static void CreateOnce();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The button that would be tapped now, or null.
    AutopilotStep* NextStep() const;
    // How many steps it has taken since the launch.
    size_t stepsTaken() const { return taken_; }

  private:
    struct Choice {
        size_t index = 0;  // in the route
        AutopilotStep* button = nullptr;
    };
    bool Ready(const RouteStep& step, AutopilotStep** button) const;
    bool NextChoice(Choice& choice) const;
    static void Submit(engine::Vec2 point, bool down);

    const std::vector<RouteStep>& route_ = AutopilotRoute();
    size_t cursor_ = 0;  // the step it waits for
    size_t taken_ = 0;
    float waited_ = 0.0f;
    bool pressing_ = false;
    int reportId_ = 0;
    engine::Vec2 pressPoint_{0.0f};
};

}  // namespace game
