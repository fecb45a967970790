#pragma once
// Owns every running routine and resumes the ones whose wait is over, once a
// frame. A wait never completes in the frame it began, so a routine that waits
// zero seconds in a loop still yields each frame.
#include <cstdint>
#include <vector>

#include "engine/core/routine.hpp"

namespace engine {

class Component;

class RoutineScheduler {
  public:
    ~RoutineScheduler();

    struct Clocks {
        uint64_t frame;
        double scaledTime;
        double realTime;
    };

    RoutineHandle Start(Component& owner, Routine routine, bool isDelayedCall, const Clocks& now);
    void Stop(RoutineHandle handle);
    enum class Which { Routines, DelayedCalls, Everything };
    void StopAll(Component& owner, Which which);
    void ResumeDue(const Clocks& now);
    size_t liveCount() const { return entries_.size() - free_.size(); }

  private:
    struct Entry {
        Routine::Handle handle;
        Component* owner = nullptr;
        uint32_t generation = 1;
        uint64_t waitFrame = 0;  // frame in which the current wait began
        double wakeAt = 0.0;     // in the wait's own clock
        bool running = false;
        bool cancelled = false;
        bool isDelayedCall = false;
    };

    void Suspended(uint32_t slot, const Clocks& now);
    void Resume(uint32_t slot, const Clocks& now);
    void Free(uint32_t slot);
    bool IsDue(const Entry& e, const Clocks& now) const;

    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
};

}  // namespace engine
