#pragma once
// Records the run it belongs to, from the first frame of its scene to the
// game-over panel (revives included): the frame times and input the run
// consumed, its events, checkpoints of its state and the car's thinned path. A run left before its
// end is handed over too, marked unfinished.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "game/run/run_replay.hpp"

namespace game {

class GameManager;
class PlayerInput;

// The state a checkpoint keeps, as one number: the car's place and speed,
// the run's figures and hits.
uint32_t RunFingerprint(const GameManager& gm);
// What the run has reached so far.
RunResult RunResultOf(const GameManager& gm, uint32_t frames);

class ReplayRecorder : public engine::Component {
  public:
    // Straight after the car's input, so the frame's input is final.
    static constexpr int kExecutionOrder = -99;

    GameManager* run = nullptr;
    PlayerInput* input = nullptr;
    RunSetup setup;
    // Takes the finished (or left) recording.
    std::function<void(RunReplay&&)> onRecorded;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Note(RunEvent event);
    const RunReplay& recording() const { return replay_; }

  private:
    void Finish(bool finished);

    RunReplay replay_;
    ReplayFrame frame_;
    PathSampler path_;
    bool done_ = false;
    bool inUpdate_ = false;  // between this component's Update and LateUpdate
    // Events noted since the last frame was committed, with the engine's frame
    // they came in: one that did not run its updates was covered.
    std::vector<std::pair<ReplayEvent, uint64_t>> pending_;
};

}  // namespace game
