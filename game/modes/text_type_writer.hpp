#pragma once
// Types a label's text letter by letter with a click per letter, then, after a
// pause to read it, starts the chosen level. Each enabling types the label's
// text as it stands at that moment.
#include <string>

#include "engine/core/component.hpp"

namespace engine {
class Text;
}

namespace game {

class LevelSelection;

class TextTypeWriter : public engine::Component {
  public:
    static constexpr float kSecondsPerLetter = 0.125f;  // scaled time
    static constexpr float kReadingSeconds = 3.0f;      // after the last letter

    LevelSelection* levelSelection = nullptr;
    engine::Text* txt = nullptr;

    void OnEnable() override;
    // Ends the typing and the wait: the level no longer starts by itself.
    void Stop();

  private:
    engine::Routine PlayText();
    engine::RoutineHandle playText_;
    std::string story;
};

}  // namespace game
