// Achievements and missions as a player meets them: a paint on the menu earns
// one with its notice and sound, once; a run tells a mission met and an
// achievement reached the moment they happen, pays the mission only as it
// settles and adds itself to the lifetime totals once; the AWARDS button opens
// the screen of cards, read from the profile.
#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/car_selection.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/modes/achievement_list.hpp"
#include "game/run/game_manager.hpp"
#include "game/util/notice.hpp"
#include "game/vehicle/player_controller.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;
namespace Keys = ProfileKeys;

constexpr double kNoticeSeconds = Notice::kPopSeconds + Notice::kHoldSeconds + Notice::kFadeSeconds;

std::string EarnedKey(int id) {
    return Keys::IndexedKey(Keys::Achievement, id);
}

TEST(AchievementsScene, APaintInTheGarageEarnsOneWithItsNoticeAndSoundOnce) {
    GameDriver game(Launch{.scene = SceneIndex::kMainMenu, .profile = [](auto& p) {
                               testing_support::PlayerSomeWayIn(p);
                               p.SetInt(Keys::SelectedCarIndex, 0);  // the one car owned
                           }});
    game.Run(1.0);
    EXPECT_EQ(Notice::Showing(), "") << "nothing new reached";
    game.menu()._Garage();
    game.Run(0.3);
    game.Find<CarSelection>()._Customize();
    game.Find<CarSelection>()._SetColor(2);
    game.Run(0.3);
    EXPECT_EQ(Notice::Showing(), "ACHIEVEMENT: Fresh paint");
    EXPECT_EQ(game.Played("GoalMet"), 1);
    game.Find<CarSelection>()._SetColor(4);
    game.Run(kNoticeSeconds + 1.0);
    EXPECT_EQ(game.Played("GoalMet"), 1) << "earned once";
    EXPECT_EQ(Notice::Showing(), "");
    EXPECT_EQ(game.prefs().GetInt(EarnedKey(6)), 1);
}

TEST(AchievementsScene, ARunTellsWhatItMeetsAsItHappensAndSettlesItOnce) {
    GameDriver game(Launch{.scene = SceneIndex::kGameplay,
                           .profile = [](auto& p) { p.SetInt(Keys::LifetimeCloseCalls, 99); }});
    game.Run(7.0);
    const int coins = game.prefs().GetInt(Keys::Currency);
    PlayerController& car = *game.run().playerController;
    car.closeCall = 5;  // the first mission's five; the hundredth close call in all
    game.Run(0.3);
    EXPECT_EQ(Notice::Showing(), "MISSION DONE: 5 close calls in one run");
    EXPECT_EQ(game.prefs().GetInt(EarnedKey(12)), 1) << "Close shave, earned during the run";
    EXPECT_EQ(game.prefs().GetInt(Keys::Currency), coins) << "the mission pays as the run settles";
    game.Run(kNoticeSeconds);
    EXPECT_EQ(Notice::Showing(), "ACHIEVEMENT: Close shave") << "its turn after the mission's";
    EXPECT_EQ(game.Played("GoalMet"), 2);

    ASSERT_TRUE(game.ReachGameOver());
    game.Run(1.0);
    EXPECT_EQ(game.Played("GoalMet"), 2) << "each told once";
    EXPECT_EQ(game.prefs().GetInt(Keys::Currency), coins + game.run().runCoins() + 100);
    EXPECT_EQ(game.prefs().GetInt(Keys::LifetimeCloseCalls), 99 + car.closeCall);
    EXPECT_EQ(game.prefs().GetInt(Keys::RunsPlayed), 1);
    EXPECT_EQ(game.prefs().GetInt(Keys::LifetimeCoins), game.run().runCoins());
    EXPECT_EQ(game.prefs().GetInt(Keys::LongestChain), car.closeCallChain.longest());
}

TEST(AchievementsScene, TheAwardsButtonOpensTheCardsReadFromTheProfile) {
    GameDriver game(Launch{.scene = SceneIndex::kMainMenu, .profile = [](auto& p) {
                               testing_support::PlayerSomeWayIn(p);
                               p.SetInt(Keys::LifetimeCloseCalls, 240);
                           }});
    game.Run(1.0);  // Close shave is earned on the way in
    game.Tap("AWARDS Button");
    game.Run(0.5);
    ASSERT_TRUE(game.menu().achievements->enabled());
    const AchievementList& list = game.Find<AchievementList>(game.menu().achievements);
    ASSERT_EQ(list.cards.size(), list.achievements.size());
    EXPECT_EQ(list.summary->text, "3/" + std::to_string(list.achievements.size()));
    for (size_t i = 0; i < list.cards.size(); ++i) {
        const Achievement& a = list.achievements[i];
        const bool earned = a.id == 0 || a.id == 8 || a.id == 12;
        EXPECT_EQ(list.cards[i].earnedMark->activeSelf(), earned) << a.title;
        if (a.id == 13) {
            EXPECT_EQ(list.cards[i].progress->text, "240/1,000");
        } else if (earned) {
            EXPECT_EQ(list.cards[i].progress->text, "EARNED");
        }
    }
    game.Back();
    game.Run(0.3);
    EXPECT_TRUE(game.menu().mainmenu->enabled());
}

}  // namespace
