/*
 * Presses marked buttons in order, as a player's finger would, through the UI system's own pointer
 * input. Each Update does one thing: lift a press made earlier, deal with an advertisement, or
 * wait out the pause and press the next step. A press therefore spans two updates, with pressing_
 * and pressPoint_ carrying it from one to the next.
 */
#include "game/frontend/menu_autopilot.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "sdk/ad_runtime.hpp"

namespace game {

namespace {

// The autopilot's finger, apart from the mouse and real touches.
constexpr int kPointerId = 71;

}  // namespace

void MarkAutopilotStep(engine::Button& button, int order) {
    button.gameObject().AddComponent<AutopilotStep>().order = order;
}

bool HandleAdvertisementCard() {
    sdk::AdRuntime* ads = sdk::AdRuntime::Find();
    if (!ads || !ads->overlay().showing()) return false;
    // Until the countdown is done the card still counts as handled, which keeps the autopilot
    // waiting behind it.
    if (ads->overlay().countdownDone()) ads->overlay().Close();
    return true;
}

void MenuAutopilot::Update() {
    // The release comes before all other checks, so an advertisement that appears in between can't
    // leave the pointer held down. It goes to the saved point even if the button has moved.
    if (pressing_) {
        Submit(pressPoint_, false);
        pressing_->tapped = true;
        pressing_ = nullptr;
        waited_ = 0.0f;
        return;
    }
    if (HandleAdvertisementCard()) {
        waited_ = 0.0f;
        return;
    }
    waited_ += engine::Time::unscaledDeltaTime();
    if (waited_ < pauseSeconds) return;
    AutopilotStep* step = NextStep();
    // NextStep keeps its points to itself, so the tap point is worked out again here. On failure
    // waited_ stays as it is and the next update tries again.
    if (!step || !TapPoint(*step->GetComponent<engine::Button>(), pressPoint_)) return;
    Submit(pressPoint_, true);
    pressing_ = step;
}

AutopilotStep* MenuAutopilot::NextStep() const {
    AutopilotStep* best = nullptr;
    engine::Vec2 point;
    for (AutopilotStep* step : engine::Engine::Current().FindObjectsOfType<AutopilotStep>()) {
        // The cheap order test comes before the layout and hit test in TapPoint; of equal orders
        // the first found wins.
        if (step->tapped || (best && best->order <= step->order)) continue;
        const engine::Button* button = step->GetComponent<engine::Button>();
        if (button && button->interactable && TapPoint(*button, point)) best = step;
    }
    return best;
}

bool MenuAutopilot::TapPoint(const engine::Button& button, engine::Vec2& point) {
    engine::UiSystem* ui = engine::UiSystem::Find();
    const engine::GameObject& o = button.gameObject();
    if (!ui || !engine::UiLayout::IsShown(o)) return false;
    const engine::Canvas* canvas = engine::UiLayout::RootCanvasOf(o);
    const engine::RectTransform* rect = o.GetComponent<engine::RectTransform>();
    // Laid out first so that the rectangle read below is current.
    ui->Layout();
    const float scale = canvas->ScaleFactorFor(ui->screenSize());
    const engine::Vec2 centre = rect->rect().center() * scale;
    // The pointer's y runs from the opposite edge to the layout's: on a screen 1080 high, a centre
    // at 200 becomes 880.
    point = {centre.x, ui->screenSize().y - centre.y};
    // Something drawn over the button (an overlay, another panel) takes the tap.
    const engine::GameObject* hit = ui->PointerTargetAt(point);
    // The hit may be a child such as the button's label, so its parents are searched for the
    // button.
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        if (&t->gameObject() == &o) return true;
    }
    return false;
}

void MenuAutopilot::Submit(engine::Vec2 point, bool down) {
    engine::UiSystem::Find()->SubmitPointer(
        {kPointerId, point, down ? engine::PointerPhase::Down : engine::PointerPhase::Up});
}

}  // namespace game
