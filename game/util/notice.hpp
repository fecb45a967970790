#pragma once
// A short message over whatever screen is up ("NOT ENOUGH COINS"): a dark pill
// with an accent rim in the middle of the screen that pops in, holds for a
// moment and fades. It runs on real time, so it also reads over a paused game,
// and lets taps through to what lies below. A new message replaces the one
// showing, or waits for it (news of the run: missions met, achievements). The
// scene needs no set-up: the first message builds the layer.
#include <deque>
#include <string>

#include "engine/core/singleton.hpp"

namespace engine {
class CanvasGroup;
class Canvas;
class Text;
class RectTransform;
}  // namespace engine

namespace game {

class Notice : public engine::Singleton<Notice> {
  public:
    static constexpr float kPopSeconds = 0.12f;
    static constexpr float kHoldSeconds = 1.8f;  // fully shown
    static constexpr float kFadeSeconds = 0.3f;
    // Over every panel; the advertisement overlay still draws above it.
    static constexpr int kSortOrder = 90;

    // Mid-screen, or high, clear of the HUD's top row, over the sky rather than
    // the traffic ahead: news during a run.
    enum class Place { kMiddle, kAboveTheRoad };

    // Shows `text` over the current scene from this frame on.
    static void Show(const std::string& text);
    // Shows `text` once the messages showing and waiting have had their time.
    static void Queue(const std::string& text, Place place = Place::kMiddle);
    // The message showing now, or empty: for tests and the autopilot.
    static std::string Showing();

    void LateUpdate() override;

  private:
    // This scene's layer, built by the first message.
    static Notice& Layer();
    void Build(engine::Canvas& canvas);
    struct Message {
        std::string text;
        Place place = Place::kMiddle;
    };
    void Display(const Message& message);
    void Apply();

    engine::Canvas* canvas_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;
    engine::RectTransform* pill_ = nullptr;
    engine::Text* label_ = nullptr;
    float elapsed_ = 0.0f;
    Place place_ = Place::kMiddle;
    std::deque<Message> waiting_;
};

}  // namespace game
