#pragma once
// An interface event (a button's click, a slider's value change). Listeners
// bound by the scene are persistent; those added by code can be removed one by
// one or all at once, and removing all never touches the scene's.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = uint32_t;

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // A listener bound by the scene; RemoveAllListeners leaves it in place.
    void AddPersistentListener(Listener fn) { persistent_.push_back(std::move(fn)); }
    ListenerId AddListener(Listener fn) {
        runtime_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; });
    }
    // Removes every listener that code added.
    void RemoveAllListeners() { runtime_.clear(); }
    int listenerCount() const { return static_cast<int>(persistent_.size() + runtime_.size()); }

    // Scene listeners first, then code's, in the order they were added. A
    // listener that changes the list affects the next call, not this one.
    void Invoke(Args... args) const {
        if (persistent_.empty() && runtime_.empty()) return;
        const std::vector<Listener> persistent = persistent_;
        const std::vector<Entry> runtime = runtime_;
        for (const Listener& fn : persistent) fn(args...);
        for (const Entry& e : runtime) e.fn(args...);
    }

  private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    std::vector<Listener> persistent_;
    std::vector<Entry> runtime_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
