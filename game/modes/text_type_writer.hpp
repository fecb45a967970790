#pragma once
// Types a label's text letter by letter with a click per letter, then, after a
// pause to read it, calls its owner back (the level selection starts the
// chosen level). Each enabling types the label's text as it stands at that
// moment.
#include <functional>
#include <string>

#include "engine/core/component.hpp"

namespace engine {
class Text;
}

namespace game {

class TextTypeWriter : public engine::Component {
  public:
    static constexpr float kSecondsPerLetter = 0.125f;  // scaled time
    static constexpr float kReadingSeconds = 3.0f;      // after the last letter

    engine::Text* txt = nullptr;
    // Called once the text is typed and the pause to read it is over.
    std::function<void()> afterReading;

    void OnEnable() override;
    // Ends the typing and the wait: the level no longer starts by itself.
    void Stop();

  private:
    engine::Routine PlayText();
    engine::RoutineHandle playText_;
    std::string story;
};

}  // namespace game
