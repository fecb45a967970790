// The component lifecycle as a state machine: when Awake, OnEnable, Start and
// OnDisable run as components are added, enabled and disabled, and as their
// objects are activated and deactivated. Kept apart from engine.cpp so the
// frame there reads top to bottom.
//
//   added (or built) -> Awake once its object is first active in the hierarchy
//   awoken -> live (OnEnable; queued for Start) while enabled and active
//   live -> not live (OnDisable) when disabled, deactivated or destroyed
//   Start runs once, just before the component's first fixed step or Update.
#include "engine/core/engine.hpp"

namespace engine {

void Engine::ComponentAdded(Component& c) {
    if (buildDepth_ > 0) {
        c.pendingBuild_ = true;
        buildQueue_.push_back(&c);
        return;
    }
    Reconcile(c);
}

void Engine::ComponentEnabledChanged(Component& c) {
    if (!c.pendingBuild_) Reconcile(c);
}

void Engine::Awaken(Component& c) {
    c.awoken_ = true;
    c.Awake();
}

// Brings a component's hooks in line with its state: Awake the first time its
// object is active, then OnEnable or OnDisable when whether it runs changes.
void Engine::Reconcile(Component& c) {
    if (c.destroyed_ || c.pendingBuild_) return;
    const GameObject& o = c.gameObject();
    if (o.activeInHierarchy() && !c.awoken_) Awaken(c);
    const bool shouldRun = c.enabled_ && o.activeInHierarchy() && !c.destroyed_;
    if (shouldRun != c.live_) SetLive(c, shouldRun);
}

void Engine::SetLive(Component& c, bool live) {
    c.live_ = live;
    if (!live) {
        for (auto& list : phases_) list.MarkDirty();
        c.OnDisable();
        return;
    }
    for (int p = 0; p < ComponentTraits::kPhaseCount; ++p) {
        if (c.traits_.hasPhase[p] && !c.inPhase_[p]) {
            c.inPhase_[p] = true;
            phases_[p].Add({c.traits_.executionOrder, c.creationIndex_, &c});
        }
    }
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(&c);
    }
    c.OnEnable();
}

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    std::vector<Component*> batch;
    batch.swap(buildQueue_);
    for (Component* c : batch) c->pendingBuild_ = false;
    // All Awakes before any OnEnable, so every component of the batch (and any
    // singleton Instance it sets) exists when the first OnEnable runs.
    for (Component* c : batch) {
        if (!c->destroyed_ && !c->awoken_ && c->gameObject().activeInHierarchy()) Awaken(*c);
    }
    for (Component* c : batch) Reconcile(*c);
}

std::vector<GameObject*>& Engine::AcquireSubtreeList() {
    if (subtreeLists_.size() <= static_cast<size_t>(subtreeDepth_)) subtreeLists_.emplace_back();
    std::vector<GameObject*>& list = subtreeLists_[static_cast<size_t>(subtreeDepth_)];
    list.clear();
    return list;
}

void Engine::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (size_t i = out.size() - 1; i < out.size(); ++i) {
        for (Transform* child : out[i]->transform().children()) out.push_back(&child->gameObject());
    }
}

void Engine::HierarchyActivityChanged(GameObject& root) {
    std::vector<GameObject*>& subtree = AcquireSubtreeList();
    ++subtreeDepth_;
    CollectSubtree(root, subtree);  // breadth first: parents before children
    for (GameObject* o : subtree) {
        const Transform* parent = o->transform().parent();
        const bool parentActive = !parent || parent->gameObject().activeInHierarchy();
        const bool active = o->activeSelf_ && parentActive;
        if (o->activeInHierarchy_ == active) continue;
        o->activeInHierarchy_ = active;
        if (active) continue;
        for (const auto& c : o->components_) {
            if (c->routineCount_ > 0) routines_.StopAll(*c, RoutineScheduler::Which::Routines);
        }
    }
    // Hooks run after the flags are settled, so a hook sees a consistent tree.
    for (size_t i = 0; i < subtree.size(); ++i) {
        GameObject* o = subtree[i];
        for (size_t k = 0; k < o->components_.size(); ++k) Reconcile(*o->components_[k]);
    }
    --subtreeDepth_;
}

}  // namespace engine
