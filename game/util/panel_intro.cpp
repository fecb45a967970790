#include "game/util/panel_intro.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_layout.hpp"

namespace game {

void PanelIntro::Awake() {
    group_ = GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = &gameObject().AddComponent<engine::CanvasGroup>();
    Apply(0.0f);
}

void PanelIntro::OnDisable() {
    shown_ = false;
    Apply(0.0f);
}

// Late, so a panel shown by any handler or routine this frame starts this frame;
// a hidden panel waits clear, so its first drawn frame never flashes whole.
void PanelIntro::LateUpdate() {
    const bool shown = engine::UiLayout::IsShown(gameObject());
    if (!shown) {
        shown_ = false;
        Apply(0.0f);
        return;
    }
    elapsed_ =
        shown_ ? elapsed_ + engine::Time::unscaledDeltaTime() : engine::Time::unscaledDeltaTime();
    shown_ = true;
    Apply(duration > 0.0f ? elapsed_ / duration : 1.0f);
}

void PanelIntro::Apply(float progress) {
    const float eased = engine::Mathf::EaseOutCubic(progress);
    group_->alpha = eased;
    group_->shift = {0.0f, -rise * (1.0f - eased)};
}

}  // namespace game
