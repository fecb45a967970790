#pragma once
// The components that take part in one per-frame phase, kept in ascending
// execution order, then creation order. Joining during the phase's own walk is
// deferred to the next walk; leaving marks the entry dead and it is swept out
// before the component's memory goes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class PhaseList {
  public:
    struct Entry {
        int order;
        uint64_t creationIndex;
        Component* component;
        bool operator<(const Entry& o) const {
            return order != o.order ? order < o.order : creationIndex < o.creationIndex;
        }
    };

    void Add(const Entry& entry) { pending_.push_back(entry); }
    // Entries whose component no longer wants the phase are dropped here.
    template <class IsLive>
    void Sweep(IsLive&& isLive);
    // Calls fn for every entry present when the walk begins.
    template <class Fn>
    void ForEach(Fn&& fn);
    void MarkDirty() { dirty_ = true; }
    size_t size() const { return entries_.size() + pending_.size(); }

  private:
    void MergePending();
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    bool dirty_ = false;
};

template <class IsLive>
void PhaseList::Sweep(IsLive&& isLive) {
    if (!dirty_) return;
    std::erase_if(entries_, [&](const Entry& e) { return !isLive(e.component); });
    std::erase_if(pending_, [&](const Entry& e) { return !isLive(e.component); });
    dirty_ = false;
}

template <class Fn>
void PhaseList::ForEach(Fn&& fn) {
    MergePending();
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) fn(entries_[i].component);
}

}  // namespace engine
