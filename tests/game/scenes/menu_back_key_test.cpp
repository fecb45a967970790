// The menu's back key closes the panel on screen as its back arrow would, and
// the shop's free-coins offer pays through the stand-in advertisement.
#include <gtest/gtest.h>

#include "engine/input/input_system.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/car_selection.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/frontend/shop.hpp"
#include "sdk/ad_runtime.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;

// Opens the main menu, puts panels on screen by calling the menu manager directly, then presses
// back and compares the names of the panels shown before and after. A few frames run between
// opening a panel and reading the screen. The derived fixture changes just the advertisement
// setting, so that its tests can start a rewarded video, let its countdown finish, close it and
// read the result from the stored preferences.
class MenuBackKeyTest : public ::testing::Test {
  protected:
    // The default lets the test framework build the plain fixture without arguments, while the
    // derived fixture passes its own setting before the game is launched.
    explicit MenuBackKeyTest(const char* ads = "never")
        : game({.scene = SceneIndex::kMainMenu, .ads = ads}) {
        game.Frames(30);
    }
    MainMenuManager& mm() { return game.menu(); }

    testing_support::GameDriver game;
};

TEST_F(MenuBackKeyTest, BackClosesTheOpenPanelAndAsksBeforeQuittingOnTheMainMenu) {
    struct Case {
        const char* name;
        // A pointer to member, so that one loop can open four different panels on the same
        // manager.
        void (MainMenuManager::*open)();
        const char* afterBack;
    };
    const Case cases[] = {
        {"options", &MainMenuManager::_Options, "main menu"},
        {"shop", &MainMenuManager::_FreeCash, "main menu"},
        {"mode selection", &MainMenuManager::_Play, "main menu"},
        {"garage", &MainMenuManager::_Garage, "main menu"},
    };
    ASSERT_EQ(game.Shown(), "main menu");
    game.Back();
    EXPECT_EQ(game.Shown(), "main menu+quit");
    // With the question open, back dismisses it and does not count as a yes.
    game.Back();
    EXPECT_EQ(game.Shown(), "main menu") << "back again stays";
    EXPECT_FALSE(game.engine.quitRequested());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (mm().*c.open)();
        game.Frames(15);
        // Had the panel not opened, back would raise the quit question instead, and the failure
        // would point at the wrong step.
        ASSERT_NE(game.Shown(), "main menu");
        game.Back();
        EXPECT_EQ(game.Shown(), c.afterBack);
    }
    mm()._Play();
    mm()._Loading();
    game.Frames(15);
    // Kept as found, since the test needs only that back changes nothing.
    const std::string loading = game.Shown();
    game.Back();
    EXPECT_EQ(game.Shown(), loading) << "the loading count cannot be left";
}

// One press closes one panel: the one on top, never the one under it as well.
TEST_F(MenuBackKeyTest, WithOnePanelOverAnotherOnePressClosesTheTopOne) {
    mm()._Garage();
    mm()._FreeCash();
    game.Frames(15);
    // The order of the names is not the stacking order: the shop lies on top here and is named
    // first, while the quit question is named last.
    ASSERT_EQ(game.Shown(), "shop+garage");
    game.Back();
    EXPECT_EQ(game.Shown(), "garage");
    game.Back();
    EXPECT_EQ(game.Shown(), "main menu");
    mm()._FreeCash();
    game.Frames(15);
    game.Back();
    EXPECT_EQ(game.Shown(), "main menu")
        << "the shop closes; the question waits for the next press";
}

TEST_F(MenuBackKeyTest, QuitOnTheQuestionEndsTheGame) {
    game.Back();
    ASSERT_EQ(game.Shown(), "main menu+quit");
    game.Tap("Quit Button");
    EXPECT_TRUE(game.engine.quitRequested());
}

class MenuFreeCoinsTest : public MenuBackKeyTest {
  protected:
    MenuFreeCoinsTest() : MenuBackKeyTest("always") {}
};

TEST_F(MenuFreeCoinsTest, FreeCoinsPayAfterTheVideoAndBackLeavesTheVideoAlone) {
    engine::PlayerPrefs::SetInt(ProfileKeys::Currency, 250);
    game.Frames(3 * 60);  // the rewarded advertisement loads
    sdk::AdOverlay& overlay = sdk::AdRuntime::Current().overlay();
    // An advertisement may already be up under this setting; closing it ensures that the one
    // asserted later was started by the WATCH button.
    if (overlay.showing()) overlay.Close();
    mm()._FreeCash();
    game.engine.FindObjectOfType<Shop>()->_Offers();
    game.Frames(15);
    game.ButtonLabelled("WATCH").onClick.Invoke();
    ASSERT_TRUE(overlay.showing());
    game.Back();
    EXPECT_TRUE(overlay.showing()) << "closed by its own button only";
    EXPECT_EQ(game.Shown(), "main menu+shop") << "the shop stays open under the video";
    while (!overlay.countdownDone()) game.Frames(1);
    overlay.Close();
    game.Frames(1);
    // The 250 coins set at the start plus 1000 for the video.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProfileKeys::Currency), 1250);
}

TEST_F(MenuFreeCoinsTest, WatchingInTheGarageCountsTowardsTheBrowsedCar) {
    game.Frames(3 * 60);  // the rewarded advertisement loads
    sdk::AdOverlay& overlay = sdk::AdRuntime::Current().overlay();
    if (overlay.showing()) overlay.Close();
    mm()._Garage();
    CarSelection& garage = *mm().GetComponent<CarSelection>();
    garage._Next();  // car 1, not owned
    game.Frames(15);
    ASSERT_TRUE(garage.watchVideoButton->activeInHierarchy());
    garage.watchVideoButton->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(overlay.showing());
    while (!overlay.countdownDone()) game.Frames(1);
    overlay.Close();
    game.Frames(1);
    // One finished video raises the count for car 1 from 0 to 1, and the car's other key stays at
    // 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProfileKeys::CarADCountKey(1)), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProfileKeys::CarEqquipedKey(1)), 0) << "one of several";
}

}  // namespace
