#pragma once
// Challenge mode: plays one of the fifteen levels. Sets the level's traffic,
// shows its objective widgets, checks its objective each frame and at the
// finish line, and decides the run with "LEVEL COMPLETED!" (unlocking the next
// level) or "LEVEL FAILED!".
#include <string>
#include <vector>

#include "engine/core/singleton.hpp"
#include "game/base/run_setup.hpp"
#include "game/modes/challenge_levels.hpp"
#include "game/modes/level_data.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PlayerController;
struct RunStatus;

class Challenges : public engine::Singleton<Challenges> {
  public:
    RunSetup setup;  // plays its level in challenge mode only
    PlayerController* playerController = nullptr;
    RunStatus* run = nullptr;  // told the level's outcome; tells this of the finish line
    engine::GameObject* objectiveContent = nullptr;
    engine::GameObject* starPickup = nullptr;  // the stars on the road of the star levels
    engine::GameObject* starPickupUI = nullptr;
    engine::Text* startPickupText = nullptr;
    engine::GameObject* timeGO = nullptr;
    engine::Text* timeText = nullptr;
    engine::GameObject* finishLine = nullptr;  // carries the trigger tagged "Finish"
    engine::GameObject* closeCallGO = nullptr;
    engine::Text* closeCallText = nullptr;
    engine::GameObject* levelDescriptionGO = nullptr;
    engine::Text* levelDescriptionText = nullptr;
    engine::Text* levelNumberText = nullptr;  // "LEVEL " and the number the player sees
    std::vector<LevelData> descriptions;      // indexed by level number

    // Shows the level's objective and sets its traffic and timer.
    void Start() override;
    // Checks the level's objective, in challenge mode only, until the run ends.
    void Update() override;

    int level() const { return setup.level; }
    float timeLeft() const { return time; }

  private:
    enum class Outcome { None, Completed, Failed };

    void OnAwake() override;
    bool Undecided() const;
    void Decide(Outcome outcome);
    void OnFinishLine();
    Outcome Apply(const LevelStep& step);
    void Timer();

    float time = 0.0f;
};

// The timer's label: whole seconds, the fraction dropped towards zero, so
// 44.98 reads "44 sec" and -0.4 reads "0 sec".
std::string TimerLabel(float seconds);

}  // namespace game
