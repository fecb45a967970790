// The mode selection panel in the main menu: locks by the unlock flags, the
// totals, and where each mode leads.
#include "game/modes/mode_selection.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/run/game_manager.hpp"
#include "game/util/notice.hpp"
#include "support/game/game_driver.hpp"

namespace {

namespace PlayerPrefs = engine::PlayerPrefs;
namespace ProfileKeys = game::ProfileKeys;
using game::ModeSelection;
using testing_support::GameDriver;

// Each test starts from its own menu scene. A mode number serves as the index of its lock image
// and as the argument of both its unlock key and the mode buttons.
class ModeSelectionTest : public ::testing::Test {
  protected:
    ModeSelectionTest() {
        game.Frames(1);
        game.ClearPlayed();
    }

    ModeSelection& Modes() { return game.Find<ModeSelection>(game.menu().modeselection); }
    // Goes in as the Play button does and then clears the log, so tests see only the sounds that
    // follow the opening.
    void Open() {
        game.menu()._Play();
        game.Frames(1);
        game.ClearPlayed();
    }
    void Close() {
        game.menu()._CloseModeSelection();
        game.Frames(1);
    }
    // The lock image stands for the lock here; whether a mode can be played is decided by its flag
    // in the profile.
    bool Locked(int mode) { return Modes().lockImages[static_cast<size_t>(mode)]->activeSelf(); }

    GameDriver game{{.scene = game::SceneIndex::kMainMenu}};
};

TEST_F(ModeSelectionTest, AFreshProfileOpensOnlyEndlessModeAndTheOthersAnswerWithTheNullSound) {
    Open();
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::ModeKey(0)), 1);
    EXPECT_FALSE(Locked(0));
    EXPECT_TRUE(Locked(1));
    EXPECT_TRUE(Locked(2));
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        // Both refusals are compared with a list of one sound, so the first must not remain in the
        // log.
        game.ClearPlayed();
        Modes()._SelectMode(mode);
        game.Frames(1);
        EXPECT_EQ(game.Played(), std::vector<std::string>{"NullButton"});
        EXPECT_EQ(game::Notice::Showing(), "PLAY ONE RUN FIRST");
        // Asks for the key and not its value: a missing key would read as 0, which is also endless
        // mode's number.
        EXPECT_FALSE(PlayerPrefs::HasKey(ProfileKeys::CurrentMode));
        EXPECT_FALSE(Modes().ModeType->activeSelf());
        // The traffic choice hides this button when it opens, so its being shown is a second sign
        // that the choice stayed closed.
        EXPECT_TRUE(Modes().backButton->activeSelf());
        EXPECT_TRUE(game.menu().modeselection->enabled());
    }
}

TEST_F(ModeSelectionTest, EachOpeningReadsTheFlagsAndLeavesLocksOfLockedModesAsTheSceneHasThem) {
    Open();
    // The scene's own choice for a locked mode's image is kept: here it hides it.
    Modes().lockImages[2]->SetActive(false);
    Close();
    PlayerPrefs::SetInt(ProfileKeys::ModeKey(1), 1);  // as a run's start does
    Open();
    EXPECT_FALSE(Locked(0));
    EXPECT_FALSE(Locked(1)) << "opened since the last showing";
    // An opening only ever hides the locks of open modes. It does not show those of locked ones,
    // so an image hidden beforehand stays hidden.
    EXPECT_FALSE(Locked(2)) << "still locked, but left as the scene set it";
    Modes().lockImages[2]->SetActive(true);
    Close();
    Open();
    EXPECT_TRUE(Locked(2));
    PlayerPrefs::SetInt(ProfileKeys::ModeKey(2), 1);
    Close();
    Open();
    EXPECT_FALSE(Locked(2));
}

// The figure comes from the highest owned index, not from the number of cars owned: cars 0 and 5
// give 6/10, though only two are owned. When a car is owned the stored total is replaced, so car 9
// gives 10/10 in spite of the stored 2.
TEST_F(ModeSelectionTest, TheTotalsShowTheHighestOwnedCarPlusOneAndTheDistance) {
    const struct {
        std::vector<int> owned;
        int stored;  // "TotalCarsEqquiped" before the panel opens
        const char* shown;
    } kCases[] = {
        {{0, 5}, 0, "6/10"},
        {{0, 1, 2, 3}, 0, "4/10"},
        {{9}, 2, "10/10"},
        {{}, 3, "3/10"},  // no car owned: the stored value is left alone
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.shown);
        // The cases share one profile, so the cars of the former case are cleared before this
        // one's are set.
        for (int car = 0; car < 10; ++car) PlayerPrefs::SetInt(ProfileKeys::CarEqquipedKey(car), 0);
        for (const int car : c.owned) PlayerPrefs::SetInt(ProfileKeys::CarEqquipedKey(car), 1);
        PlayerPrefs::SetInt(ProfileKeys::TotalCarsEqquiped, c.stored);
        PlayerPrefs::SetFloat(ProfileKeys::TotalDistance, 3.5f);
        // The totals are read as the panel opens, so it is closed and opened again after the
        // profile has changed.
        Close();
        Open();
        EXPECT_EQ(Modes().totalCarsEquippedText->text, c.shown);
        EXPECT_EQ(Modes().totalDistanceText->text, "3.50 KM");
    }
}

TEST_F(ModeSelectionTest,
       ChallengeModeIsStoredAndOpensTheLevelsWithoutTouchingTheTrafficDirection) {
    PlayerPrefs::SetInt(ProfileKeys::ModeKey(1), 1);
    // Set to 1 because an unset value reads as 0; a reset to one-way traffic would then show.
    PlayerPrefs::SetInt(ProfileKeys::ModeType, 1);
    Open();
    Modes()._SelectMode(1);
    game.Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::CurrentMode), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::ModeType), 1);
    EXPECT_TRUE(game.menu().levelselection->enabled());
    EXPECT_FALSE(game.menu().modeselection->enabled());
    EXPECT_FALSE(Modes().ModeType->activeSelf());
    EXPECT_EQ(game.Played("ForwardButton"), 2) << "the menu's switch and the mode button's own";
}

TEST_F(ModeSelectionTest, EndlessAndNoDamageAskTheTrafficDirectionAndItsBackButtonStartsNothing) {
    PlayerPrefs::SetInt(ProfileKeys::ModeKey(2), 1);
    // Challenge mode is left out because it goes straight to the levels and asks no direction.
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        Open();
        Modes()._SelectMode(mode);
        game.Frames(1);
        EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::CurrentMode), mode) << "stored at once";
        EXPECT_TRUE(Modes().ModeType->activeSelf());
        EXPECT_FALSE(Modes().backButton->activeSelf());
        EXPECT_EQ(game.Played(), std::vector<std::string>{"ForwardButton"});

        game.ClearPlayed();
        Modes()._CloseModeType();
        // The same six seconds carry a started run into the gameplay scene in the run test below,
        // so a run wrongly set going would show here.
        game.Run(6.0);
        EXPECT_EQ(game.Played(), std::vector<std::string>{"BackButton"});
        EXPECT_FALSE(Modes().ModeType->activeSelf());
        EXPECT_TRUE(Modes().backButton->activeSelf());
        // Backing out of the choice does not undo the stored mode; the next mode chosen overwrites
        // it.
        EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::CurrentMode), mode) << "left stored";
        EXPECT_TRUE(game.menu().modeselection->enabled()) << "no run starts";
        EXPECT_EQ(game.engine.activeSceneIndex(), game::SceneIndex::kMainMenu);
        // Leaves the panel so that the next mode begins with a real opening.
        Close();
    }
}

TEST_F(ModeSelectionTest, TheBackKeyClosesTheTrafficChoiceBeforeThePanel) {
    Open();
    Modes()._SelectMode(0);
    game.Frames(2);
    // The first press goes to the innermost layer, the traffic choice; only the next one leaves
    // the panel for the main menu.
    game.Back();
    EXPECT_FALSE(Modes().ModeType->activeSelf());
    EXPECT_TRUE(game.menu().modeselection->enabled());
    game.Back();
    EXPECT_TRUE(game.menu().mainmenu->enabled());
}

// Through the panels' own buttons, as a player taps them, into the gameplay scene.
TEST(ModeSelectionRun, EachModeAndDirectionStartsTheRunItNames) {
    const struct {
        const char* card;
        const char* direction;  // empty for challenge mode
        int mode;
        // -1 skips the direction check for challenge mode, which looks at the stored level
        // instead.
        int modeType;  // the level sets it in challenge mode
    } kCases[] = {
        {"ENDLESS Card", "TWO-WAY Card", 0, 1},
        {"NO DAMAGE Card", "ONE-WAY Card", 2, 0},
        {"CHALLENGE Card", "", 1, -1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.card);
        // A new game for each case, so no mode or direction stored by one can satisfy the next.
        // Both unlock flags are set because a locked card would only play the refusal sound.
        GameDriver run({.scene = game::SceneIndex::kMainMenu, .profile = [](engine::Prefs& p) {
                            p.SetInt(ProfileKeys::ModeKey(1), 1);
                            p.SetInt(ProfileKeys::ModeKey(2), 1);
                        }});
        game::MainMenuManager& menu = run.menu();
        run.Frames(1);
        menu._Play();
        run.Frames(1);
        auto press = [&](engine::Canvas* panel, const std::string& path) {
            engine::Button* button = GameDriver::ButtonAt(panel, path);
            // A fatal assertion returns from the lambda, so a wrong path is reported by name and
            // the null button is not used.
            ASSERT_NE(button, nullptr) << path;
            run.Press(*button);
        };
        press(menu.modeselection, std::string("Content/Cards/") + c.card);
        if (*c.direction) {
            press(menu.modeselection, std::string("Content/Mode Type/Cards/") + c.direction);
        } else {
            // Challenge mode goes by the first tile and the card's start button, which spares the
            // test the typing and the three-second wait.
            press(menu.levelselection, "Content/Levels/Level 1");
            press(menu.levelselection,
                  "Content/Description/Card Area/Description Card/START Button");
        }
        EXPECT_TRUE(menu.loading->enabled());
        // 360 frames are six seconds at 60 a second, time for the loading panel to give way to the
        // gameplay scene.
        run.engine.RunFrames(6 * 60);
        ASSERT_EQ(run.engine.activeSceneIndex(), game::SceneIndex::kGameplay);
        run.engine.RunFrames(6 * 60);  // past the countdown
        EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::CurrentMode), c.mode);
        if (c.modeType >= 0) {
            EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::ModeType), c.modeType);
        } else {
            // Level 1 on its tile is stored as index 0.
            EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::CurrentLevel), 0);
        }
        // The challenge objects are active in challenge mode alone, which shows that the run took
        // up the stored mode and that it was not merely saved.
        EXPECT_EQ(game::GameManager::Instance->challenges->activeSelf(), c.mode == 1);
    }
}

// `--autopilot` taps through these panels as a player would: endless, one-way.
TEST(ModeSelectionRun, TheMenuAutopilotTakesEndlessModeWithOneWayTraffic) {
    // The profile starts with two-way traffic, so the 0 found at the end can only come from the
    // autopilot's own choice.
    GameDriver run({.scene = game::SceneIndex::kMainMenu,
                    .autopilot = true,
                    .profile = [](engine::Prefs& p) { p.SetInt(ProfileKeys::ModeType, 1); }});
    // Gives the autopilot at most 1200 frames, or 20 seconds, and stops as soon as gameplay is
    // reached; if it never gets there, the assertion after the loop fails.
    for (int frame = 0; frame < 20 * 60; ++frame) {
        if (run.engine.activeSceneIndex() == game::SceneIndex::kGameplay) break;
        run.engine.RunFrame();
    }
    ASSERT_EQ(run.engine.activeSceneIndex(), game::SceneIndex::kGameplay);
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::CurrentMode), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::ModeType), 0);
}

}  // namespace
