/*
 * Keeps one tally as an engine service, which outlasts a single scene's objects, and has the run
 * report read it.
 */
#include "game/run/run_tally.hpp"

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/platform/run_report.hpp"

namespace game {

RunTally* RunTally::Find() {
    return engine::Engine::Current().FindService<RunTally>();
}

void RunTally::Install(engine::Engine& engine) {
    RunTally& tally = engine.AddService(std::make_unique<RunTally>());
    if (auto* report = engine.FindService<engine::RunReport>()) {
        // Held by reference, so the report gets the counts as they stand when it asks.
        report->AddProvider([&tally](engine::RunReport& r) {
            r.Set("runs", tally.runs);
            r.Set("gameOvers", tally.gameOvers);
            r.Set("revives", tally.revives);
        });
    }
}

}  // namespace game
