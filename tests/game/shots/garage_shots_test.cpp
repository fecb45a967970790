// The screenshots under docs/ of the garage, drawn offscreen in the main menu,
// and of the painted car on the road. Like the other pictures, only when
// asked: LANESHIFT_WRITE_DOCS=1 ctest -R GarageShots (writes into docs/).
#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/car_selection.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "support/doc_pictures.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;
namespace PlayerPrefs = engine::PlayerPrefs;

class GarageShots : public testing_support::DocPictures {
  protected:
    void Open(int scene, int width = 1280, int height = 720) {
        game_.reset();
        game_ = std::make_unique<testing_support::HeadlessGame>(
            testing_support::PictureOptions(width, height), testing_support::HeadlessGameOptions(),
            scene);
    }

    void Shoot(const char* file) { testing_support::Shoot(game_->engine, file); }

    void Run(double seconds) { game_->engine.RunFrames(static_cast<int>(seconds * 60.0)); }
    CarSelection& garage() { return *MainMenuManager::Instance->GetComponent<CarSelection>(); }

    std::unique_ptr<testing_support::HeadlessGame> game_;
};

TEST_F(GarageShots, LockedOwnedPaintingAndThePaintOnTheRoad) {
    Open(SceneIndex::kMainMenu);
    PlayerPrefs::SetInt(ProfileKeys::Currency, 2450);
    PlayerPrefs::SetInt(ProfileKeys::CarEqquipedKey(2), 1);
    PlayerPrefs::SetInt(ProfileKeys::CarADCountKey(4), 1);
    Run(0.3);
    MainMenuManager::Instance->_Garage();
    garage()._SelectCar(4);
    Run(1.2);
    Shoot("garage-locked.png");
    garage()._SelectCar(2);
    Run(1.2);
    Shoot("garage-owned.png");
    garage()._Customize();
    Run(0.3);
    garage()._SetColor(9);
    Run(0.45);
    Shoot("garage-painting.png");
    Run(1.0);
    garage()._Select();
    Run(0.2);

    // The same profile in a run: car 2 in its new paint.
    game_->engine.LoadSceneNow(SceneIndex::kGameplay);
    Run(7.0);  // past the countdown
    Shoot("garage-paint-on-road.png");
}

TEST_F(GarageShots, PortraitLockedAndPainting) {
    Open(SceneIndex::kMainMenu, 720, 1280);
    PlayerPrefs::SetInt(ProfileKeys::Currency, 2450);
    Run(0.3);
    MainMenuManager::Instance->_Garage();
    garage()._SelectCar(4);
    Run(1.2);
    Shoot("garage-locked-portrait.png");
    garage()._SelectCar(0);
    garage()._Customize();
    Run(0.3);
    garage()._SetColor(3);
    Run(0.45);
    Shoot("garage-painting-portrait.png");
}

}  // namespace
