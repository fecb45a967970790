#pragma once
// Timed routines as C++20 coroutines:
//   Routine Blink() { lamp.SetActive(true); co_await WaitRealSeconds(0.15f); lamp.SetActive(false);
//   }
// started with Component::StartRoutine, which runs the body up to its first wait.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

struct RoutineWait {
    enum class Kind : uint8_t { NextFrame, ScaledSeconds, RealSeconds };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;  // length of the wait, in the wait's own clock
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;  // set by the awaitable each time the routine suspends
        bool waiting = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Suspended at creation: StartRoutine decides when the body first runs.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspended at the end so the scheduler, which owns the frame, frees it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no routine
    explicit operator bool() const { return generation != 0; }
};

namespace detail {
struct WaitAwaitable {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = wait;
        h.promise().waiting = true;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame's routine phase.
inline detail::WaitAwaitable NextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0.0}};
}
// Scaled seconds: the wait stands still while the time scale is 0.
inline detail::WaitAwaitable WaitSeconds(float s) {
    return {{RoutineWait::Kind::ScaledSeconds, static_cast<double>(s)}};
}
// Real seconds: counts on through pauses.
inline detail::WaitAwaitable WaitRealSeconds(float s) {
    return {{RoutineWait::Kind::RealSeconds, static_cast<double>(s)}};
}

}  // namespace engine
