/*
 * Component's calls go through its GameObject: the object answers for name, tag and transform,
 * while its engine runs the enable hooks and the routine scheduler. gameObject_ starts null, so
 * those calls need an attached component.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the engine is told, because Reconcile reads enabled_ to choose between
    // OnEnable and OnDisable.
    enabled_ = enabled;
    gameObject_->engine().ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

bool Component::isDestroyed() const {
    return destroyed_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // enabled_ is not tested, so a disabled component on an active object can still start
    // routines.
    if (destroyed_ || !gameObject_->activeInHierarchy()) {
        Log::Warn("a routine cannot start on the inactive object \"" + name() + "\"");
        return {};
    }
    return gameObject_->engine().StartRoutine(*this, std::move(routine), false);
}

void Component::StopRoutine(RoutineHandle handle) {
    gameObject_->engine().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    gameObject_->engine().routines().StopAll(*this, RoutineScheduler::Which::Routines);
}

namespace {
// fn is taken by value so the suspended coroutine keeps it after Invoke has returned.
Routine DelayedCall(std::function<void()> fn, float seconds) {
    co_await WaitSeconds(seconds);
    fn();
}
}  // namespace

void Component::Invoke(std::function<void()> fn, float seconds) {
    // Inactivity is no bar here: deactivation stops only Which::Routines.
    if (destroyed_) return;
    gameObject_->engine().StartRoutine(*this, DelayedCall(std::move(fn), seconds), true);
}

void Component::CancelInvoke() {
    gameObject_->engine().routines().StopAll(*this, RoutineScheduler::Which::DelayedCalls);
}

}  // namespace engine
