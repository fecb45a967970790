#pragma once
// What a phone game does when the player is interrupted or presses back during
// a run. Losing focus (the app sent to the background, the window minimised)
// pauses a running run; the back key (Escape, Android's back, the pad's B)
// pauses it, closes the options overlay, resumes from the pause panel, or
// leaves the game-over panel for the menu as its MENU button does. The revive
// offer, the crashed panel and an advertisement on screen ignore both: only
// their own buttons (or their time) move on from them.
#include "engine/core/component.hpp"

namespace game {

class GameManager;

class RunInterruptions : public engine::Component {
  public:
    GameManager* gameManager = nullptr;

    void Update() override;

  private:
    void OnBack();
    bool Running() const;
};

}  // namespace game
