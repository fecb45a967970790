/*
 * Plays the route by feeding pointer events to the interface, a press in one update and its
 * release in the next. Between taps, Update waits out the pause and asks NextChoice for a step;
 * NextChoice walks the route from cursor_ and lets Ready match each step to the buttons on screen.
 * Taking a step moves cursor_ just past it, wrapping at the end of the route. NextStep runs the
 * same search without moving the cursor, though a kAny step draws a new random button each time.
 */
#include "game/autopilot/menu_autopilot.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/run_report.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/tap_point.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/autopilot/advertisement_card.hpp"
#include "game/autopilot/autopilot.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/profile_keys.hpp"

namespace game {

namespace {

// The autopilot's finger, apart from the mouse and real touches.
constexpr int kPointerId = 71;

// A locked card or level answers only with a refusal: a player leaves it be.
bool ShowsLock(const engine::Button& button) {
    // Only direct children named "Lock" count, so a lock nested deeper or renamed would go
    // unnoticed.
    for (const engine::Transform* child : button.transform().children()) {
        const engine::GameObject& o = child->gameObject();
        if (o.name() == "Lock" && o.activeSelf()) return true;
    }
    return false;
}

// The first Text found is taken as the price. A label with no figure parses as 0, which a balance
// of 0 or more covers, so the interactable test has to turn such a button down.
bool Affordable(const engine::Button& button) {
    const engine::Text* price = button.GetComponentInChildren<engine::Text>();
    // A price label with no figure (MAX) is on a button that buys nothing.
    return price && button.interactable &&
           ParseCoins(price->text) <= engine::PlayerPrefs::GetInt(ProfileKeys::Currency);
}

}  // namespace

// The object survives scene loads, so a later call finds it and returns; a second one would send
// events under the same kPointerId.
void MenuAutopilot::CreateOnce() {
    if (engine::Engine::Current().FindObjectOfType<MenuAutopilot>()) return;
    engine::GameObject& o = engine::CreateObject("Menu Autopilot");
    o.AddComponent<MenuAutopilot>();
    engine::DontDestroyOnLoad(o);
}

// A launch whose steps stop growing has lost its way.
void MenuAutopilot::OnEnable() {
    if (auto* report = engine::Engine::Current().FindService<engine::RunReport>()) {
        reportId_ = report->AddProvider([this](engine::RunReport& r) {
            r.Set("autopilotSteps", static_cast<long long>(taken_));
        });
    }
}

// The provider captured `this`, so it must go before the component does.
void MenuAutopilot::OnDisable() {
    if (auto* report = engine::Engine::Current().FindService<engine::RunReport>()) {
        report->RemoveProvider(reportId_);
    }
}

void MenuAutopilot::Update() {
    // The release comes before every other check, so a press is followed by its Up in the next
    // update whatever has appeared meanwhile.
    if (pressing_) {
        Submit(pressPoint_, false);
        pressing_ = false;
        waited_ = 0.0f;
        return;
    }
    if (HandleAdvertisementCard()) {
        waited_ = 0.0f;
        return;
    }
    waited_ += engine::Time::unscaledDeltaTime();
    if (waited_ < pauseSeconds) return;
    Choice choice;
    // waited_ keeps its value here, so the search repeats each frame until a step is ready.
    if (!NextChoice(choice)) return;
    // Counts from the step found, not from cursor_: with the cursor on an optional step 0 and step
    // 1 ready, it moves to 2.
    cursor_ = (choice.index + 1) % route_.size();
    ++taken_;
    waited_ = 0.0f;
    // No button means kLetGo. Ready has just found this driver watching, and clearing the flag
    // stops the same driver from answering the next kLetGo.
    if (!choice.button) {
        engine::Engine::Current().FindObjectOfType<Autopilot>()->watchesTraffic = false;
        return;
    }
    // Ready accepted the button only with a tap point, so both dereferences hold. The point is
    // kept so the release lands where the press did.
    pressPoint_ = *engine::TapPoint(*engine::UiSystem::Find(),
                                    *choice.button->GetComponent<engine::Button>());
    Submit(pressPoint_, true);
    pressing_ = true;
}

AutopilotStep* MenuAutopilot::NextStep() const {
    Choice choice;
    return NextChoice(choice) ? choice.button : nullptr;
}

bool MenuAutopilot::NextChoice(Choice& choice) const {
    for (size_t i = cursor_; i < cursor_ + route_.size(); ++i) {
        const RouteStep& step = route_[i % route_.size()];
        if (Ready(step, &choice.button)) {
            choice.index = i % route_.size();
            return true;
        }
        // A required step that is not ready blocks the ones behind it, which keeps the route in
        // order.
        if (!step.optional) return false;
    }
    return false;
}

bool MenuAutopilot::Ready(const RouteStep& step, AutopilotStep** button) const {
    *button = nullptr;
    engine::Engine& engine = engine::Engine::Current();
    if (engine::Time::timeSinceLevelLoad() < step.afterSeconds) return false;
    if (step.key == RouteKey::kLetGo) {
        // The driver of the run still on screen while the next one loads has let go already.
        const Autopilot* driver = engine.FindObjectOfType<Autopilot>();
        return driver && driver->watchesTraffic;
    }
    engine::UiSystem* ui = engine::UiSystem::Find();
    if (!ui) return false;
    std::vector<AutopilotStep*> shown;
    for (AutopilotStep* s : engine.FindObjectsOfType<AutopilotStep>()) {
        const engine::Button* b = s->GetComponent<engine::Button>();
        if (s->key != step.key || !b || ShowsLock(*b) || !engine::TapPoint(*ui, *b)) continue;
        if (step.pick == Pick::kAffordable && !Affordable(*b)) continue;
        shown.push_back(s);
    }
    if (shown.empty()) return false;
    // kAffordable has already filtered the list, so it takes the first button left, as kFirst
    // does.
    switch (step.pick) {
        case Pick::kLast:
            *button = shown.back();
            break;
        case Pick::kAny:
            *button = shown[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(shown.size())))];
            break;
        default:
            *button = shown.front();
    }
    return true;
}

void MenuAutopilot::Submit(engine::Vec2 point, bool down) {
    engine::UiSystem::Find()->SubmitPointer(
        {kPointerId, point, down ? engine::PointerPhase::Down : engine::PointerPhase::Up});
}

}  // namespace game
