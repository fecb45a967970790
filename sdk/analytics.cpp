/*
 * Counts how often the analytics session is started, in a service stored on the current engine, so
 * a new engine counts from zero. Even the two queries create that service if it is not there yet.
 */
#include "sdk/analytics.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace sdk {
namespace {

struct AnalyticsState {
    int initializeCalls = 0;
};

AnalyticsState& State() {
    engine::Engine& engine = engine::Engine::Current();
    if (AnalyticsState* state = engine.FindService<AnalyticsState>()) return *state;
    return engine.AddService(std::make_unique<AnalyticsState>());
}

}  // namespace

void Analytics::Initialize() {
    AnalyticsState& state = State();
    if (state.initializeCalls++ == 0) engine::Log::Debug("analytics session started");
}

bool Analytics::isInitialized() {
    return State().initializeCalls > 0;
}

int Analytics::initializeCalls() {
    return State().initializeCalls;
}

}  // namespace sdk
