#include "game/util/notice.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_kit.hpp"
#include "game/base/ui_theme.hpp"

namespace game {

namespace {

constexpr float kHeight = 124.0f;
constexpr float kPadding = 72.0f;       // each side of the words
constexpr float kScreenMargin = 60.0f;  // the pill never reaches the screen's edges
constexpr float kTextSize = 60.0f;
constexpr float kPopScale = 0.86f;  // it grows from this to full size as it pops in
// Above the road: the pill's middle this far up the screen, and no wider than
// the room between the HUD's corner panels.
constexpr float kAboveTheRoadY = 0.69f;
constexpr float kAboveTheRoadWidest = 1040.0f;

}  // namespace

void Notice::Queue(const std::string& text, Place place) {
    if (Instance && Instance->canvas_->enabled())
        return Instance->waiting_.push_back({text, place});
    Layer().Display({text, place});
}

void Notice::Show(const std::string& text) {
    Layer().Display({text});
}

Notice& Notice::Layer() {
    if (!Instance) {
        // Hooks wait until the whole layer is built.
        engine::Engine::BuildScope scope(engine::Engine::Current());
        engine::UiKit::StyleScope style(UiTheme::kKitStyle);
        engine::Canvas& canvas = engine::UiKit::CreateCanvas("Notice", kSortOrder);
        canvas.SetEnabled(false);
        canvas.gameObject().AddComponent<Notice>().Build(canvas);
    }
    return *Instance;
}

std::string Notice::Showing() {
    if (!Instance || !Instance->canvas_->enabled()) return {};
    return Instance->label_->text;
}

void Notice::Build(engine::Canvas& canvas) {
    using namespace engine;
    using namespace engine::UiKit;
    canvas_ = &canvas;
    group_ = &canvas_->gameObject().AddComponent<CanvasGroup>();
    Image& pill = Panel(canvas_->gameObject(), UiPlace::At({0.5f, 0.5f}, {600, kHeight}), "Pill");
    pill.color = {0.04f, 0.05f, 0.09f, 0.94f};
    pill.sprite = Sprite::Rounded(kHeight * 0.5f, 3.0f, UiTheme::kAccent);
    pill.raycastTarget = false;  // a message never eats the tap after it
    pill_ = pill.GetComponent<RectTransform>();
    label_ = &Label(pill.gameObject(), UiPlace::Fill({kPadding * 0.5f, 0}, {kPadding * 0.5f, 0}),
                    "", FontFace::Display, kTextSize);
    label_->settings.bestFit = true;
    label_->settings.minSize = kTextSize * 0.5f;
    label_->shadowColor = UiTheme::kShadow;
}

void Notice::Display(const Message& message) {
    label_->text = message.text;
    place_ = message.place;
    const float y = place_ == Place::kAboveTheRoad ? kAboveTheRoadY : 0.5f;
    pill_->anchorMin = pill_->anchorMax = {0.5f, y};
    elapsed_ = 0.0f;
    canvas_->SetEnabled(true);
    Apply();
}

void Notice::LateUpdate() {
    if (!canvas_->enabled()) return;
    elapsed_ += engine::Time::unscaledDeltaTime();
    if (elapsed_ >= kPopSeconds + kHoldSeconds + kFadeSeconds) {
        if (waiting_.empty()) return canvas_->SetEnabled(false);
        Display(waiting_.front());
        waiting_.pop_front();
        return;
    }
    Apply();
}

// Sizes the pill to its words, within the screen, and eases it in and out.
void Notice::Apply() {
    const float words = label_->Layout({4096.0f, kHeight}).extent.x;
    const float screen = canvas_->GetComponent<engine::RectTransform>()->rect().width();
    float widest = screen > 0.0f ? screen - 2.0f * kScreenMargin : words + 2.0f * kPadding;
    if (place_ == Place::kAboveTheRoad) widest = std::min(widest, kAboveTheRoadWidest);
    pill_->sizeDelta = {std::min(words + 2.0f * kPadding, widest), kHeight};

    const float in = engine::Mathf::EaseOutCubic(elapsed_ / kPopSeconds);
    const float out =
        engine::Mathf::Clamp01((elapsed_ - kPopSeconds - kHoldSeconds) / kFadeSeconds);
    group_->alpha = in * (1.0f - out);
    pill_->lookScale = kPopScale + (1.0f - kPopScale) * in;
}

}  // namespace game
