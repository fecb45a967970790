/*
 * Keeps coroutine frames in reusable slots and takes each from start to release. Start takes over
 * the frame and runs it to its first wait, Suspended turns that wait into a wake time, and
 * ResumeDue resumes the entries IsDue accepts. Stop frees a suspended routine at once but only
 * flags a running one, which Resume then frees. Free changes the slot's generation, so old handles
 * no longer match.
 */
#include "engine/core/routine_scheduler.hpp"

#include "engine/core/component.hpp"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, bool isDelayedCall,
                                      const Clocks& now) {
    uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    Entry& e = entries_[slot];
    e.handle = routine.Release();
    e.owner = &owner;
    e.cancelled = false;
    e.isDelayedCall = isDelayedCall;
    ++owner.routineCount_;
    // Taken before Resume, because the body may grow entries_ and leave e dangling. If the body
    // finishes without waiting, the slot is freed and the returned handle is already stale.
    const RoutineHandle handle{slot, e.generation};
    Resume(slot, now);
    return handle;
}

void RoutineScheduler::Resume(uint32_t slot, const Clocks& now) {
    Routine::Handle h = entries_[slot].handle;
    entries_[slot].running = true;
    h.promise().waiting = false;
    h.resume();  // may start or stop other routines: entries_ can grow here
    Entry& e = entries_[slot];
    // Must be cleared before Free, which returns early for a cancelled entry that is still
    // running.
    e.running = false;
    if (h.done() || e.cancelled) {
        Free(slot);
        return;
    }
    Suspended(slot, now);
}

void RoutineScheduler::Suspended(uint32_t slot, const Clocks& now) {
    Entry& e = entries_[slot];
    const RoutineWait& wait = e.handle.promise().wait;
    e.waitFrame = now.frame;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            e.wakeAt = 0.0;
            break;
        case RoutineWait::Kind::ScaledSeconds:
            e.wakeAt = now.scaledTime + wait.seconds;
            break;
        case RoutineWait::Kind::RealSeconds:
            e.wakeAt = now.realTime + wait.seconds;
            break;
    }
}

bool RoutineScheduler::IsDue(const Entry& e, const Clocks& now) const {
    // A wait begun in frame 7 is due in frame 8 at the earliest. This also holds back a routine
    // started during ResumeDue in a reused slot that the loop has yet to reach.
    if (!e.handle || e.running || now.frame <= e.waitFrame) return false;
    // A tiny tolerance keeps sums of fixed frame times from missing by one frame.
    constexpr double kEpsilon = 1e-9;
    switch (e.handle.promise().wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::ScaledSeconds:
            return now.scaledTime + kEpsilon >= e.wakeAt;
        case RoutineWait::Kind::RealSeconds:
            return now.realTime + kEpsilon >= e.wakeAt;
    }
    return false;
}

void RoutineScheduler::ResumeDue(const Clocks& now) {
    // Routines started while resuming land beyond `count` and wait for the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (IsDue(entries_[i], now)) Resume(static_cast<uint32_t>(i), now);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle || handle.slot >= entries_.size()) return;
    Entry& e = entries_[handle.slot];
    if (e.generation != handle.generation || !e.handle) return;
    // A coroutine may be destroyed only while suspended, so a routine that stops itself has to run
    // on to its next wait or its end.
    if (e.running) {
        e.cancelled = true;  // freed when its body next suspends
    } else {
        Free(handle.slot);
    }
}

void RoutineScheduler::StopAll(Component& owner, Which which) {
    // routineCount_ ends the scan once the owner has no entries left, and skips it for an owner
    // without routines.
    for (uint32_t i = 0; i < entries_.size() && owner.routineCount_ > 0; ++i) {
        Entry& e = entries_[i];
        if (!e.handle || e.owner != &owner) continue;
        // For Routines the right-hand comparison is false, so entries that are not delayed calls
        // match; for DelayedCalls it is true.
        const bool wanted =
            which == Which::Everything || (e.isDelayedCall == (which == Which::DelayedCalls));
        if (wanted) Stop({i, e.generation});
    }
}

void RoutineScheduler::Free(uint32_t slot) {
    Entry& e = entries_[slot];
    if (e.cancelled && e.running) return;
    e.handle.destroy();
    e.handle = {};
    // Writes to the owner, so a component's routines must be freed before its memory goes.
    --e.owner->routineCount_;
    e.owner = nullptr;
    e.cancelled = false;
    // Wraps to 1, since a handle with generation 0 means no routine.
    e.generation = e.generation == UINT32_MAX ? 1 : e.generation + 1;
    free_.push_back(slot);
}

}  // namespace engine
