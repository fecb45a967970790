/*
 * Keeps posted callbacks in an unsorted list, each stamped with a due time and a sequence number,
 * and hands out the due ones in BeginFrame. That same step first moves the overlay on, so the
 * countdown, the back key, the viewer and the drawing are dealt with before a callback runs. Load
 * outcomes come from one seeded generator, so a repeated run of the same calls under the same
 * conditions draws the same results.
 */
#include "sdk/ad_runtime.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/ui/ui_system.hpp"
#include "sdk/ad_overlay_view.hpp"

namespace sdk {
namespace {
// Two delays that differ by less than this are the same frame's business.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

// The constructing thread is taken as the main thread, and Post aborts on any other, so this must
// run on the thread that runs the frames.
AdRuntime::AdRuntime(engine::Engine& engine, AdSettings settings, uint64_t seed)
    : engine_(engine),
      settings_(std::move(settings)),
      random_(seed),
      mainThread_(std::this_thread::get_id()) {
    overlay_.onShowingChanged = [&engine](bool showing) { engine.SetCovered(showing); };
}

// The runtime added here is found by later calls, so the warning comes once for an engine.
AdRuntime& AdRuntime::Current() {
    engine::Engine& engine = engine::Engine::Current();
    if (AdRuntime* runtime = engine.FindService<AdRuntime>()) return *runtime;
    engine::Log::Warn("ad networks were not installed; using the default ad settings");
    return engine.AddService(std::make_unique<AdRuntime>(engine, AdSettings{}, 0));
}

AdRuntime* AdRuntime::Find() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().FindService<AdRuntime>()
                                        : nullptr;
}

AdOverlayView* AdRuntime::view() const {
    return view_.get();
}

void AdRuntime::Post(double realSeconds, std::function<void()> fn) {
    if (std::this_thread::get_id() != mainThread_) {
        // Callbacks write the profile and load scenes: only the main thread may run them.
        std::fputs("laneshift: an ad network callback was posted off the main thread\n", stderr);
        std::abort();
    }
    // A negative delay counts as zero. The sequence number keeps callbacks with equal due times in
    // the order they were posted.
    pending_.push_back({Now() + std::max(realSeconds, 0.0), nextSequence_++, std::move(fn)});
}

bool AdRuntime::networkReachable() const {
    const engine::Device* device = engine_.FindService<engine::Device>();
    // An engine without a device service counts as connected.
    return !device || device->networkReachable();
}

LoadOutcome AdRuntime::NextLoad() {
    std::uniform_real_distribution<double> delay(settings_.loadMinSeconds,
                                                 settings_.loadMaxSeconds);
    LoadOutcome outcome;
    // Drawn before the network is tested, so a load that fails for want of a connection still
    // takes its time to do so.
    outcome.delaySeconds = delay(random_);
    if (!networkReachable()) {
        outcome.failure = "no network connection";
        return outcome;
    }
    switch (settings_.fill) {
        case FillMode::Always:
            outcome.fills = true;
            break;
        case FillMode::Never:
            outcome.fills = false;
            break;
        case FillMode::Random:
            outcome.fills = std::bernoulli_distribution(settings_.fillProbability)(random_);
            break;
    }
    if (!outcome.fills) outcome.failure = "no fill";
    return outcome;
}

void AdRuntime::BeginFrame() {
    if (!view_ && engine::UiSystem::Find()) view_ = &BuildAdOverlayView(overlay_);
    overlay_.Advance(engine_.time().unscaledDeltaTime);
    // As on a phone, back dismisses an advertisement only once it may be closed.
    if (overlay_.countdownDone() && engine::Input::GetButtonDown("Cancel")) overlay_.Close();
    if (overlay_.showing() && viewer_) viewer_(overlay_);
    if (view_) view_->Refresh();
    if (pending_.empty() || engine_.covered()) return;
    // With the tolerance, a callback due at 2.0 runs in a frame whose clock reads 1.9999999995
    // instead of slipping to the next.
    const double now = Now() + kTimeTolerance;
    const auto later = std::stable_partition(pending_.begin(), pending_.end(),
                                             [now](const Pending& p) { return p.dueTime <= now; });
    // Taken out first: callbacks posted while these run wait for a later frame.
    std::vector<Pending> due(std::make_move_iterator(pending_.begin()),
                             std::make_move_iterator(later));
    // Must come before the callbacks run: one that calls Post may make the vector reallocate, and
    // the iterator would no longer be valid.
    pending_.erase(pending_.begin(), later);
    // After a slow frame several may be due together; one due at 0.2 then runs before one due at
    // 0.5, whichever was posted first.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.sequence < b.sequence;
    });
    for (Pending& p : due) p.fn();
}

}  // namespace sdk
