#pragma once
// A recorded run: the game's version, the run's set-up, the engine's clocks as
// the run's scene was built, and for every frame what the simulation consumed
// (its time in ticks, the driver's input, whether an advertisement covered
// the game) with the run's events (pause, resume, revive, horn). Checkpoints of the
// run's state every few frames say where a re-simulation first parts from
// the recording; the claim is the result the recording says it reached. The
// car's thinned path is for a ghost to drive; the re-simulation never reads it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/run_setup.hpp"
#include "game/run/ghost_path.hpp"
#include "game/run/run_event.hpp"
#include "game/vehicle/player_input.hpp"

namespace game {

struct ReplayFrame {
    uint32_t ticks = 4;          // 1/240 s each
    InputSteps input;            // steering in hundredths, -100 .. 100
    bool advertisement = false;  // one covered the game

    bool operator==(const ReplayFrame&) const = default;
};

struct ReplayEvent {
    uint32_t frame = 0;
    RunEvent event = RunEvent::kPause;
    // Where in the frame it came: with its platform events (a button), during
    // its updates (the back key), or before it began, in a frame an
    // advertisement covered (a revive as its video closes).
    enum class When : uint8_t { kPlatformEvents = 0, kUpdates = 1, kBeforeFrame = 2 };
    When when = When::kPlatformEvents;
    bool operator==(const ReplayEvent&) const = default;
};

// The engine's clocks at the moment the run's scene was built: timers compare
// absolute times, so the re-simulation starts from the same ones.
struct ReplayClocks {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedAccumulator = 0.0;
    double timeScale = 1.0;
    uint64_t frameCount = 0;
    bool operator==(const ReplayClocks&) const = default;
};

// What the run reached, as the report shows it.
struct RunResult {
    uint32_t frames = 0;  // frames recorded, up to the game-over panel
    float score = 0.0f;
    float distanceKm = 0.0f;
    float overspeedSeconds = 0.0f;
    int closeCalls = 0;
    int collectedCoins = 0;
    int coins = 0;          // the run's earnings before any doubling
    bool finished = false;  // reached the game-over panel (not left from the pause)
    bool operator==(const RunResult&) const = default;
};

struct RunReplay {
    static constexpr uint32_t kCheckpointFrames = 30;

    std::string version;
    RunSetup setup;
    ReplayClocks clocks;
    std::vector<ReplayFrame> frames;
    std::vector<ReplayEvent> events;    // in frame order
    std::vector<uint32_t> checkpoints;  // after frames kCheckpointFrames, 2x, ...
    std::vector<PathPoint> path;        // every kPathStep_s of run time
    RunResult claim;

    double Seconds() const;
};

// The bytes of a replay file, and back. Decoding names what is wrong with a
// file that is truncated, damaged, not a replay or out of range.
std::string EncodeReplay(const RunReplay& replay);
struct DecodedReplay {
    std::optional<RunReplay> replay;
    std::string error;
};
DecodedReplay DecodeReplay(std::string_view bytes);
// The CRC-32 a file ends with, over everything before it.
uint32_t ReplayChecksum(std::string_view bytes);

}  // namespace game
