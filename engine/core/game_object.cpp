/*
 * Detects activity changes and attaches components, leaving what follows from either to the
 * engine; activeInHierarchy_ is read here but never written.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/engine.hpp"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_.HierarchyActivityChanged(*this);
}

void GameObject::ParentChanged() {
    const Transform* parent = transform_.parent();
    const bool parentActive = !parent || parent->gameObject().activeInHierarchy();
    if (activeInHierarchy_ != (activeSelf_ && parentActive))
        engine_.HierarchyActivityChanged(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const ComponentTraits& traits) {
    // Stays valid after the move below: the vector takes over the pointer, and the component
    // itself does not move.
    Component& c = *component;
    // Owner, traits and creation index are set before ComponentAdded, so the engine receives them
    // filled in.
    c.gameObject_ = this;
    c.traits_ = traits;
    c.creationIndex_ = engine_.NextCreationIndex();
    components_.push_back(std::move(component));
    engine_.ComponentAdded(c);
    return c;
}

}  // namespace engine
