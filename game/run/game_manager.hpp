#pragma once
// Conducts one run of the gameplay scene: the countdown, the heads-up display,
// hits and health, the end of the run, settlement of coins, pause, options,
// the camera button, the revive offer and the way out behind a loading count.
#include <array>
#include <string>

#include "engine/core/singleton.hpp"
#include "game/base/run_setup.hpp"
#include "game/base/run_status.hpp"
#include "game/modes/missions.hpp"
#include "game/run/run_event.hpp"
#include "game/run/run_records.hpp"
#include "game/util/web_link.hpp"

namespace engine {
class Canvas;
class Text;
class Slider;
class Image;
class Camera;
class Collider;
class Rigidbody;
class GameObject;
}  // namespace engine

namespace game {

class CameraController;
class MissionList;
class PlayerController;

// The parts below the run see it as its RunStatus; it answers their moments,
// all but the finish line, which the challenge level answers.
class GameManager : public engine::Singleton<GameManager>, public RunStatus {
  public:
    GameManager();

    RunSetup setup;  // the mode decides the challenge panel and what the last hit ends
    WebLinks links;  // the game-over card's
    // Told of the player's pauses, resumes, revives and horns, which a replay keeps.
    std::function<void(RunEvent)> onRunEvent;
    // What the horn does to the road: the scene hands it to the traffic.
    std::function<void()> onHorn;
    std::vector<Mission> missions;  // settled at each game over

    // The seven panels: shown by enabling their canvas, their objects stay active.
    engine::Canvas* gameplay = nullptr;
    engine::Canvas* pause = nullptr;
    engine::Canvas* crashed = nullptr;
    engine::Canvas* options = nullptr;
    engine::Canvas* gameover = nullptr;
    engine::Canvas* resumecounter = nullptr;
    engine::Canvas* loading = nullptr;
    engine::GameObject* challenges = nullptr;
    engine::GameObject* revive = nullptr;
    engine::GameObject* brokenGlass = nullptr;

    // Coins per km, per close call, per second of overspeed, per collected coin.
    int totalDistanceMoneyMP = 0;
    int totalNearMissMoneyMP = 0;
    int totalOverspeedMoneyMP = 0;
    int totalCollecCoinMoneyMP = 0;

    engine::GameObject* playAgainButton = nullptr;
    engine::GameObject* skipButton = nullptr;
    engine::GameObject* nextButton = nullptr;
    engine::GameObject* _2xButton = nullptr;

    engine::Text* resumecounterText = nullptr;
    engine::Text* speedText = nullptr;
    engine::Text* distanceText = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Text* hitCountText = nullptr;
    engine::Text* percentageText = nullptr;
    engine::Text* beforeReasonText = nullptr;
    engine::Text* afterReasonText = nullptr;

    // Game-over panel.
    engine::Text* go_totalCarsEquippedText = nullptr;
    engine::Text* go_totalDistanceText = nullptr;
    engine::Text* go_totalChallengesText = nullptr;
    engine::Text* go_DistanceText = nullptr;
    engine::Text* go_CloseCallText = nullptr;
    engine::Text* go_OverSpeedText = nullptr;
    engine::Text* go_CollectedCoinsText = nullptr;
    engine::Text* go_DistanceRewardText = nullptr;
    engine::Text* go_CloseCallRewardText = nullptr;
    engine::Text* go_OverSpeedRewardText = nullptr;
    engine::Text* go_CollectedCoinsRewardText = nullptr;
    engine::Text* go_TotalText = nullptr;
    engine::GameObject* go_newRecord = nullptr;  // shown when the run beat a record
    MissionList* go_missions = nullptr;          // the held missions as the run left them

    // Pause panel.
    engine::Text* pause_totalCarsEquippedText = nullptr;
    engine::Text* pause_totalDistanceText = nullptr;
    engine::Text* pause_totalChallengesText = nullptr;

    engine::Slider* musicSlider = nullptr;
    engine::Slider* sfxSlider = nullptr;
    engine::GameObject* healthBarHolder = nullptr;
    engine::Image* healthBarFillImage = nullptr;
    CameraController* cameraController = nullptr;
    PlayerController* playerController = nullptr;
    engine::Collider* bodyCollider = nullptr;
    engine::Rigidbody* _rigidbody = nullptr;
    engine::GameObject* closeCall = nullptr;
    engine::Camera* _mainCamera = nullptr;

    void Start() override;

    void EnablePanel(engine::Canvas* panel);
    void UpdateText();
    void UpdateHealth();
    void OnGameOver(const std::string& reasonText);
    void OnGameOver(const std::string& reasonText, bool isLevelCompleted);
    void EnableCrashedPanel();
    void EnableCloseCall();
    void DoubleReward();
    void OnRevive();
    // The next level (as a completed one would open it), behind the loading panel.
    void SkipLevel();

    // Button and slider handlers.
    void _Restart();
    void _MainMenu();
    void _Next();
    void _Pause();
    void _Resume();
    void _Options();
    void _CloseOptions();
    void _CameraButton();
    // Sounds the horn; traffic ahead may move over for it.
    void _Horn();
    void MusicVolume(float value);
    void SFXVolume(float value);

    // Read by tests and the report.
    float hits() const { return hitCount; }
    float hitLimit() const { return maxHitCount; }
    int runCoins() const { return total; }
    const NewRecords& newRecords() const { return newRecords_; }
    // The run's figures as the missions and achievements count them, so far.
    MissionRun RunSoFar() const;
    // The run's coins have been paid: its figures are in the profile now.
    bool settled() const { return settled_; }

  private:
    // Registers the rewards the run pays: doubled coins, the revive, the level skip.
    void OnAwake() override;
    engine::Routine LoadGame(float seconds);
    engine::Routine EnableGameOverPanel();
    engine::Routine LoadScene(int sceneIndex, float seconds);
    void EndRun(const std::string& reasonText);
    void OnLevelDecided(const std::string& reasonText, bool completed);
    void ShowLevelEndButtons(bool completed);
    void SettleUnendedRun();
    void CalculateScore();
    // The four reward rows and the total, each paid `times` over.
    void ShowRewards(int times);
    void SaveRunRecords();
    // The run into the lifetime totals, and its missions settled.
    void SettleRunGoals();
    void StartLoading(int sceneIndex);

    float hitCount = 0.0f;
    float maxHitCount = 0.0f;
    float lerpAmount = 0.0f;
    int total = 0;
    // The run's reward rows: distance, close calls, overspeed, coins.
    std::array<int, 4> rewards{};
    bool settled_ = false;  // the coins of this run have been paid
    bool levelCompleted = false;
    float distanceAtFirstHit = -1.0f;  // km; below 0 until the first hit
    NewRecords newRecords_;
};

}  // namespace game
