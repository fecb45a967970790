#pragma once
// Plays a recorded run back: the next gameplay scene takes the replay's
// set-up instead of the profile's, the engine takes the replay's frame times,
// the car its input, the run its events and the advertisement flag; after each
// frame the run's state is checked against the recording's checkpoints.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/subsystem.hpp"
#include "game/run/run_replay.hpp"

namespace engine {
class Engine;
}

namespace game {

class GameManager;
class PlayerInput;

// Why a replay cannot be played by this build (of that version, with that
// many cars and paints), or empty when it can.
std::string ReplayUnplayable(const RunReplay& replay, const std::string& version, int carCount,
                             int paintCount);

// Plays the last recorded run back in a fresh gameplay scene; false when
// there is none.
bool WatchLastRun();

class ReplayPlayer final : public engine::Subsystem {
  public:
    explicit ReplayPlayer(engine::Engine& engine) : engine_(engine) {}
    static ReplayPlayer* Find();
    static ReplayPlayer& Install(engine::Engine& engine);

    // Queues the replay for the next gameplay scene and sets the engine's
    // clocks to the recording's: call it just before that scene is built.
    void Start(RunReplay replay);
    // The replay the gameplay scene being built plays, or null.
    const RunReplay* pending() const { return pending_ ? &*replay_ : nullptr; }
    // Wires the scene's run and car to the replay.
    void Attach(GameManager& gm, PlayerInput& input);
    // Ends the playback: the engine's own clock, the live advertisement flag.
    void Stop();

    // The viewer's controls: frames stand still while paused (the world is
    // drawn, nothing moves); at 4x four frames run for each one drawn.
    void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    void SetSpeed(int framesPerDraw);
    int speed() const { return speed_; }

    bool playing() const { return replay_.has_value() && !pending_; }
    bool done() const { return playing() && next_ >= replay_->frames.size() && checked_; }
    uint32_t frame() const { return next_; }
    // The first frame after which the re-simulation's state differs from the
    // recording's checkpoint (or the last frame, if only the end differs).
    std::optional<uint32_t> parting() const { return parting_; }
    const RunResult& result() const { return result_; }
    const RunReplay* replay() const { return replay_ ? &*replay_ : nullptr; }

    // The frame time of the frame about to run, while frames remain; first
    // plays the events that came before that frame began.
    std::optional<uint32_t> NextTicks();
    void BeginFrame() override;
    // Leaving the replayed run puts the profile back as it was before it.
    void SceneUnloading() override;
    // Early in the frame's updates: the events that came there.
    void UpdateEvents();
    // After each frame of the run: its checkpoint, and at the last frame the result.
    void FrameDone();

  private:
    void Play(uint32_t frame, ReplayEvent::When when);

    engine::Engine& engine_;
    std::optional<RunReplay> replay_;
    bool pending_ = false;
    bool paused_ = false;
    int speed_ = 1;
    GameManager* run_ = nullptr;
    uint32_t next_ = 0;     // frames begun
    bool checked_ = false;  // the last frame begun has been checked
    std::optional<uint32_t> parting_;
    std::optional<uint32_t> endedAt_;  // frames played when the game-over panel first showed
    RunResult result_;
};

}  // namespace game
