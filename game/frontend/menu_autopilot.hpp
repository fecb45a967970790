#pragma once
// The front end's scripted player: taps the buttons of the menus through the
// interface, as a finger would (a press at the button's centre, the release a
// frame later), so `--autopilot` plays from the boot screen into a run.
//
// The route is made of the buttons that carry an AutopilotStep: each frame,
// after a player's pause, the autopilot taps the step of lowest `order` that
// it has not tapped yet and that is on screen, interactable and not covered.
// A panel joins the route by marking its buttons (MarkAutopilotStep); nothing
// here needs to know the panel. An advertisement card is closed once its
// countdown has run, as a player would.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Button;
}

namespace game {

// Steps of the route to a run, in the order they are tapped.
namespace AutopilotOrder {
inline constexpr int kPlay = 10;              // main menu
inline constexpr int kMode = 20;              // mode selection: endless
inline constexpr int kTrafficDirection = 30;  // mode selection: one-way
inline constexpr int kStart = 40;             // mode or level selection: into the loading panel
}  // namespace AutopilotOrder

class AutopilotStep : public engine::Component {
  public:
    int order = 0;
    bool tapped = false;
};

// Puts a button on the route.
void MarkAutopilotStep(engine::Button& button, int order);

// Closes the advertisement card on screen once its countdown has run; true
// while a card is up (nothing else should be pressed then).
bool HandleAdvertisementCard();

class MenuAutopilot : public engine::Component {
  public:
    float pauseSeconds = 0.6f;  // real seconds between taps, a player's glance

    void Update() override;
    // The step that would be tapped now, or null.
    AutopilotStep* NextStep() const;
    // The centre of a button in top-left screen pixels, when a tap there reaches it.
    static bool TapPoint(const engine::Button& button, engine::Vec2& point);

  private:
    static void Submit(engine::Vec2 point, bool down);

    float waited_ = 0.0f;
    AutopilotStep* pressing_ = nullptr;
    engine::Vec2 pressPoint_{0.0f};
};

}  // namespace game
