#pragma once
// The question asked before coins are spent ("BUY MUSCLE?" over "5,000
// COINS"): a card over the screen with CONFIRM and CANCEL. The scene builds
// the card and sets the fields; whoever spends asks through Ask and acts only
// on CONFIRM. CANCEL, the back key and a new question drop the old answer.
#include <functional>
#include <string>

#include "engine/core/singleton.hpp"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace game {

class Confirmation : public engine::Singleton<Confirmation> {
  public:
    engine::Canvas* panel = nullptr;
    engine::Text* questionText = nullptr;
    engine::Text* detailText = nullptr;  // the price

    // Shows the card; `onConfirm` runs once if the player confirms.
    void Ask(std::string question, std::string detail, std::function<void()> onConfirm);
    bool asking() const;
    void _Confirm();
    void _Cancel();

  private:
    std::function<void()> onConfirm_;
};

}  // namespace game
