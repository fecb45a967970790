// The screenshots under docs/ of the mode and level panels, drawn offscreen in
// the main menu, landscape and portrait. Like the other pictures, only when
// asked: LANESHIFT_WRITE_DOCS=1 ctest -R ModeLevelShots (writes into docs/).
#include <gtest/gtest.h>

#include <functional>

#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/modes/level_selection.hpp"
#include "game/modes/mode_selection.hpp"
#include "support/doc_pictures.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;
namespace PlayerPrefs = engine::PlayerPrefs;

// Each test starts a headless game in the main menu, writes a chosen player progress into the
// preferences, opens the mode or level panel and saves pictures of it. Open has to come first,
// since the other helpers work on the game it builds or on that game's menu. Frames are run after
// each action so that the picture shows its result. A test names the progress fields it needs and
// leaves the rest at the defaults here.
struct Progress {
    int levelReached = 0;
    bool modesOpen = false;  // a first run has unlocked challenge and no-damage mode
    int topCar = 0;
    float totalDistance = 0.0f;
};

class ModeLevelShots : public testing_support::DocPictures {
  protected:
    // The main menu on a screen of this size, with the profile at this stage.
    void Open(int width, int height, const Progress& progress) {
        // The old game is destroyed before the next is built. Assigning straight away would
        // construct the new one while the old still lived, and both would use the same static
        // MainMenuManager::Instance.
        game_.reset();
        game_ = std::make_unique<testing_support::HeadlessGame>(
            testing_support::PictureOptions(width, height), testing_support::HeadlessGameOptions(),
            SceneIndex::kMainMenu);
        PlayerPrefs::SetInt(ProfileKeys::LevelReached, progress.levelReached);
        PlayerPrefs::SetInt(ProfileKeys::ModeKey(1), progress.modesOpen ? 1 : 0);
        PlayerPrefs::SetInt(ProfileKeys::ModeKey(2), progress.modesOpen ? 1 : 0);
        PlayerPrefs::SetInt(ProfileKeys::CarEqquipedKey(progress.topCar), 1);
        PlayerPrefs::SetFloat(ProfileKeys::TotalDistance, progress.totalDistance);
        Run(0.5);
    }

    void Shoot(const char* file) { testing_support::Shoot(game_->engine, file); }

    // Turns seconds into frames at 60 a second and drops the fraction: 0.5 runs 30 frames, 3.0
    // runs 180.
    void Run(double seconds) { game_->engine.RunFrames(static_cast<int>(seconds * 60.0)); }
    MainMenuManager& menu() { return *MainMenuManager::Instance; }
    ModeSelection& modes() {
        return *menu().modeselection->gameObject().GetComponentInChildren<ModeSelection>(true);
    }
    LevelSelection& levels() {
        return *menu().levelselection->gameObject().GetComponentInChildren<LevelSelection>(true);
    }
    // Fires the button's click event directly, with no pointer involved. The number is used as it
    // stands as the child index in buttonsPanel, so that child must exist and carry a Button.
    void ChooseLevel(int level) {
        levels()
            .buttonsPanel->GetChild(level)
            .gameObject()
            .GetComponent<engine::Button>()
            ->onClick.Invoke();
    }

  private:
    std::unique_ptr<testing_support::HeadlessGame> game_;
};

TEST_F(ModeLevelShots, ModesLockedAndTheTrafficChoice) {
    Open(1920, 1080, {});
    menu()._Play();
    Run(0.5);
    Shoot("modes-locked.png");
    modes()._SelectMode(0);
    Run(0.5);
    Shoot("modes-traffic.png");
    // Opening again drops the landscape game and its menu, so the panel has to be opened anew for
    // the portrait picture.
    Open(1080, 1920, {.modesOpen = true, .topCar = 5, .totalDistance = 42.7f});
    menu()._Play();
    Run(0.5);
    Shoot("modes-portrait.png");
}

TEST_F(ModeLevelShots, LevelsEarlyAndLateAndADescriptionBeingTyped) {
    Open(1920, 1080, {.levelReached = 2, .modesOpen = true});
    menu()._LevelSelection();
    Run(0.5);
    Shoot("levels-early.png");
    Open(1920, 1080, {.levelReached = 12, .modesOpen = true});
    menu()._LevelSelection();
    Run(0.5);
    Shoot("levels-late.png");
    ChooseLevel(10);
    Run(2.0);
    Shoot("levels-description.png");
    Open(1080, 1920, {.levelReached = 7, .modesOpen = true});
    menu()._LevelSelection();
    Run(0.5);
    Shoot("levels-portrait.png");
    ChooseLevel(4);
    Run(3.0);
    Shoot("levels-description-portrait.png");
}

}  // namespace
