#pragma once
// Base of every component. Override only the hooks you use: a component joins
// a per-frame phase only if its class overrides that phase's hook, so unused
// phases cost nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/object_ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class GameObject;
class Transform;
class Engine;
class Collider;
struct Collision;

// Which per-frame hooks a component class overrides, and its place in the
// update order. Worked out from the static type when the component is added.
struct ComponentTraits {
    enum Phase : uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kOnGUI, kPhaseCount };
    bool hasPhase[kPhaseCount] = {};
    int executionOrder = 0;

    template <class T>
    static ComponentTraits Of();
};

class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;
    bool isDestroyed() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Runs the routine at once up to its first wait. It ends when the object is
    // deactivated or destroyed, or by StopRoutine/StopAllRoutines; disabling the
    // component alone does not end it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Calls fn after the given scaled seconds, unless the component ends first.
    void Invoke(std::function<void()> fn, float seconds);
    void CancelInvoke();

    // Hooks, in the order the engine first calls them.
    // When the component exists (after its builder returns, or on first activation).
    virtual void Awake() {}
    // Each time the component becomes enabled on an active object.
    virtual void OnEnable() {}
    // Before the first FixedUpdate or Update; every other component of the scene exists.
    virtual void Start() {}
    // Each fixed step of 0.02 s of scaled time, before contacts are detected.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    // After Update and the routines of the frame: followers such as cameras.
    virtual void LateUpdate() {}
    // After the scene and canvases are drawn: immediate-mode labels.
    virtual void OnGUI() {}
    // Each time the component stops running: disabled, deactivated or destroyed.
    virtual void OnDisable() {}
    // Once, at the end of the frame in which the object was destroyed.
    virtual void OnDestroy() {}

    // Contacts, delivered after each fixed step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

  private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    ComponentTraits traits_;
    uint64_t creationIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;     // OnEnable has run and OnDisable has not
    bool started_ = false;  // Start has run (or is queued: startQueued_)
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool pendingBuild_ = false;  // added inside a BuildScope that has not closed yet
    bool inPhase_[ComponentTraits::kPhaseCount] = {};  // has an entry in a phase list
    int routineCount_ = 0;
};

namespace detail {
// Naming &T::Update finds Component's own member exactly when T (and every
// class between) leaves the hook alone.
template <class Member>
constexpr bool Overrides(Member) {
    return !std::is_same_v<Member, void (Component::*)()>;
}

template <class T, class = void>
struct ExecutionOrderOf {
    static constexpr int value = 0;
};
template <class T>
struct ExecutionOrderOf<T, std::void_t<decltype(T::kExecutionOrder)>> {
    static constexpr int value = T::kExecutionOrder;
};
}  // namespace detail

// A class sets its place in the update order with
//   static constexpr int kExecutionOrder = -100;  // lower runs first; default 0
template <class T>
ComponentTraits ComponentTraits::Of() {
    ComponentTraits traits;
    traits.hasPhase[kFixedUpdate] = detail::Overrides(&T::FixedUpdate);
    traits.hasPhase[kUpdate] = detail::Overrides(&T::Update);
    traits.hasPhase[kLateUpdate] = detail::Overrides(&T::LateUpdate);
    traits.hasPhase[kOnGUI] = detail::Overrides(&T::OnGUI);
    traits.executionOrder = detail::ExecutionOrderOf<T>::value;
    return traits;
}

}  // namespace engine

// The component look-up templates need GameObject complete; they live there.
#include "engine/core/game_object.hpp"
