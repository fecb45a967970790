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
#include "support/headless_game.hpp"

namespace {

using namespace game;

class MenuBackKeyTest : public ::testing::Test {
  protected:
    explicit MenuBackKeyTest(const char* ads = "never")
        : game(testing_support::HeadlessOptions(), Options(ads), SceneIndex::kMainMenu) {
        game.engine.RunFrames(30);
    }
    static GameOptions Options(const char* ads) {
        GameOptions o = testing_support::HeadlessGameOptions();
        o.ads = ads;
        return o;
    }
    MainMenuManager& mm() { return *MainMenuManager::Instance; }
    void Back() {
        auto& input = game.engine.Service<engine::InputSystem>();
        input.PressKey(engine::Key::Escape);
        game.engine.RunFrame();
        input.ReleaseKey(engine::Key::Escape);
        game.engine.RunFrames(15);
    }
    // The one panel shown, by name.
    std::string Shown() {
        const std::pair<const char*, engine::Canvas*> panels[] = {
            {"main menu", mm().mainmenu},
            {"options", mm().options},
            {"shop", mm().shop},
            {"mode selection", mm().modeselection},
            {"level selection", mm().levelselection},
            {"garage", mm().carselection},
            {"loading", mm().loading}};
        std::string shown;
        for (const auto& [name, canvas] : panels) {
            if (canvas->enabled()) shown += (shown.empty() ? "" : "+") + std::string(name);
        }
        return shown;
    }

    testing_support::HeadlessGame game;
};

TEST_F(MenuBackKeyTest, BackClosesTheOpenPanelAndDoesNothingOnTheMainMenu) {
    struct Case {
        const char* name;
        void (MainMenuManager::*open)();
        const char* afterBack;
    };
    const Case cases[] = {
        {"options", &MainMenuManager::_Options, "main menu"},
        {"shop", &MainMenuManager::_FreeCash, "main menu"},
        {"mode selection", &MainMenuManager::_Play, "main menu"},
        {"garage", &MainMenuManager::_Garage, "main menu"},
    };
    ASSERT_EQ(Shown(), "main menu");
    Back();
    EXPECT_EQ(Shown(), "main menu") << "nothing to go back to";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (mm().*c.open)();
        game.engine.RunFrames(15);
        ASSERT_NE(Shown(), "main menu");
        Back();
        EXPECT_EQ(Shown(), c.afterBack);
    }
    mm()._Play();
    mm()._Loading();
    game.engine.RunFrames(15);
    const std::string loading = Shown();
    Back();
    EXPECT_EQ(Shown(), loading) << "the loading count cannot be left";
}

class MenuFreeCoinsTest : public MenuBackKeyTest {
  protected:
    MenuFreeCoinsTest() : MenuBackKeyTest("always") {}
};

TEST_F(MenuFreeCoinsTest, FreeCoinsPayAfterTheVideoAndBackLeavesTheVideoAlone) {
    engine::PlayerPrefs::SetInt(ProfileKeys::Currency, 250);
    game.engine.RunFrames(3 * 60);  // the rewarded advertisement loads
    sdk::AdOverlay& overlay = sdk::AdRuntime::Current().overlay();
    if (overlay.showing()) overlay.Close();
    mm()._FreeCash();
    game.engine.FindObjectOfType<Shop>()->_Offers();
    game.engine.RunFrames(15);
    engine::Button* offer = nullptr;
    for (engine::Text* label : mm().shop->GetComponentsInChildren<engine::Text>()) {
        if (label->text == "WATCH" && label->gameObject().activeInHierarchy())
            offer = label->GetComponentInParent<engine::Button>();
    }
    ASSERT_NE(offer, nullptr);
    offer->onClick.Invoke();
    ASSERT_TRUE(overlay.showing());
    Back();
    EXPECT_TRUE(overlay.showing()) << "closed by its own button only";
    EXPECT_EQ(Shown(), "main menu+shop") << "the shop stays open under the video";
    while (!overlay.countdownDone()) game.engine.RunFrame();
    overlay.Close();
    game.engine.RunFrame();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProfileKeys::Currency), 1250);
}

TEST_F(MenuFreeCoinsTest, WatchingInTheGarageCountsTowardsTheBrowsedCar) {
    game.engine.RunFrames(3 * 60);  // the rewarded advertisement loads
    sdk::AdOverlay& overlay = sdk::AdRuntime::Current().overlay();
    if (overlay.showing()) overlay.Close();
    mm()._Garage();
    CarSelection& garage = *mm().GetComponent<CarSelection>();
    garage._Next();  // car 1, not owned
    game.engine.RunFrames(15);
    ASSERT_TRUE(garage.watchVideoButton->activeInHierarchy());
    garage.watchVideoButton->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(overlay.showing());
    while (!overlay.countdownDone()) game.engine.RunFrame();
    overlay.Close();
    game.engine.RunFrame();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProfileKeys::CarADCountKey(1)), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProfileKeys::CarEqquipedKey(1)), 0) << "one of several";
}

}  // namespace
