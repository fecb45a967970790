#pragma once
// An SDK event that handlers subscribe to with +=, as the ad networks' own
// plugins expose them. Handlers run in the order they subscribed.
#include <functional>
#include <utility>
#include <vector>

namespace sdk {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event& operator+=(Handler handler) {
        handlers_.push_back(std::move(handler));
        return *this;
    }
    int handlerCount() const { return static_cast<int>(handlers_.size()); }

    // A handler that subscribes while the event runs hears the next one.
    void Invoke(Args... args) const {
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& h : handlers) h(args...);
    }

  private:
    std::vector<Handler> handlers_;
};

}  // namespace sdk
