/*
 * Holds an object's state and answers typed component lookups over the object, its ancestors or
 * its subtree. AddComponent builds the component and passes it to Attach, which stores it and
 * tells the engine. The lookups then find it by dynamic_cast, in attachment order, and pass over
 * components marked destroyed. Downward searches share VisitChildren, while the upward one repeats
 * GetComponent on each ancestor. The Component lookups at the end forward to the owning object.
 */
#pragma once
// A scene object: name, tag, layer, active flag, a transform and components.
// Objects are created through the Engine (CreateObject, Instantiate) and
// destroyed with Destroy, which takes effect at the end of the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Engine;

class GameObject : public Object {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // 0..31, used by camera culling masks and physics layer masks.
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // True when this object and every ancestor are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool isDestroyed() const { return destroyed_; }
    bool isPersistent() const { return persistent_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }

    // Adds a component. Outside a builder, a component added to an object that
    // is active in the hierarchy gets Awake and OnEnable at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    // T may be a base class or an interface, since the match is a dynamic_cast. The first match in
    // attachment order wins, and null means none. The object's own active and destroyed flags are
    // not consulted.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Starts with this object and climbs to the root, so the nearest match wins; inactive
    // ancestors are searched too.
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Called by Transform::SetParent: activity in the hierarchy may change.
    void ParentChanged();

  private:
    friend class Engine;
    Component& Attach(std::unique_ptr<Component> component, const ComponentTraits& traits);
    template <class T, class Visit>
    void VisitChildren(bool includeInactive, Visit&& visit) const;

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached, so that reading it needs no walk up the ancestors. The methods here only read it;
    // Engine, as a friend, can write it.
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    Transform transform_;
    // Declared after transform_, so it is destroyed first: component destructors run while the
    // transform and name still exist.
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // The traits are taken here because Attach sees only a Component and no longer knows T.
    return static_cast<T&>(Attach(std::move(component), ComponentTraits::Of<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) found.push_back(t);
    }
    return found;
}

// Visits the object's own components, then each child's subtree, depth first: if A has children B
// and C, and B has child D, the order is A, B, D, C. A false from visit ends the walk for that
// object and its descendants only; its siblings are still visited.
template <class T, class Visit>
void GameObject::VisitChildren(bool includeInactive, Visit&& visit) const {
    // A destroyed object hides its whole subtree, even with includeInactive. Cutting at an
    // inactive object loses nothing, as its descendants are inactive in the hierarchy as well.
    if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) {
            if (!visit(t)) return;
        }
    }
    for (Transform* child : transform_.children()) {
        child->gameObject().VisitChildren<T>(includeInactive, visit);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitChildren<T>(includeInactive, [&](T* t) {
        // Needed because the walk goes on into sibling subtrees after a false; without the check a
        // later match would replace the first.
        if (!found) found = t;
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitChildren<T>(includeInactive, [&](T* t) {
        found.push_back(t);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

// This and the three forwarders below need gameObject_, which Attach sets only after T's
// constructor has returned, so a component cannot use them while it is being constructed.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
