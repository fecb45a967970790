// Records as a player meets them: NEW RECORD and its sound on the game-over
// card of a run that beat one, the gate on the road at the mode's best
// distance, and the records on the mode cards, the traffic cards and the
// level tiles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/ui/text.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/records.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/modes/mission_list.hpp"
#include "game/modes/mode_selection.hpp"
#include "game/modes/record_label.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;
namespace Keys = ProfileKeys;

// Writes records into the profile before launch, starts a run or the menu, and checks what the
// player is shown against those numbers. Distance records are kept in kilometres under a mode and
// a direction, and level records under a level index. The run tests read the game-over card, the
// stored best and the marker on the road; the menu test moves from panel to panel and collects the
// record labels of one kind at a time.
TEST(RecordsScene, ARunThatBeatsARecordSaysSoWithItsSoundAndOneThatDoesNotStaysQuiet) {
    for (const bool beatable : {true, false}) {
        GameDriver game(Launch{.scene = SceneIndex::kGameplay, .profile = [beatable](auto& p) {
                                   // The fresh profile has nothing to beat. The other pass stores
                                   // 500 km and a million points, both beyond what this short run
                                   // can reach.
                                   if (beatable) return;
                                   p.SetFloat(BestDistanceKey(0, 0), 500.0f);
                                   p.SetFloat(BestScoreKey(0, 0), 1.0e6f);
                               }});
        game.Run(7.0);
        ASSERT_TRUE(game.ReachGameOver());
        const std::string what = beatable ? "a fresh profile" : "records out of reach";
        EXPECT_EQ(game.run().go_newRecord->activeInHierarchy(), beatable) << what;
        // Exactly one sound, even if the run beats distance and score together.
        EXPECT_EQ(game.Played("NewRecord"), beatable ? 1 : 0) << what;
        // The card lists the held missions as the run left them.
        const MissionList& missions = *game.run().go_missions;
        EXPECT_EQ(missions.rows[0].text->text, "5 close calls in one run");
        // The progress is cut down to a tenth, not rounded: a card reading 1.27 gives 12.7, then
        // 12, then 1.2, where rounding would claim 1.3.
        EXPECT_EQ(
            missions.rows[1].progress->text,
            FormatShort(std::floor(std::stof(game.run().go_DistanceText->text) * 10.0f) / 10.0f) +
                "/2 KM")
            << "the settled distance, to the tenth below";
        // The record is the distance the card settles.
        const float best = game.prefs().GetFloat(BestDistanceKey(0, 0));
        if (beatable) {
            EXPECT_GT(best, 0.0f);
            // The card holds two decimals, so the stored value is formatted the same way before
            // comparing; the raw numbers could differ further down.
            EXPECT_EQ(FormatFixed(best, 2), game.run().go_DistanceText->text);
        } else {
            // A run that falls short must leave the stored best untouched.
            EXPECT_FLOAT_EQ(best, 500.0f);
        }
    }
}

TEST(RecordsScene, TheRoadMarksTheModesBestDistanceFromTheStart) {
    struct Case {
        int mode;
        int direction;
        float best_km;
        bool marked;
    };
    // Two cases have no marker for different reasons: a best of zero gives nothing to mark, and
    // challenge mode shows none even with 0.75 km stored.
    for (const Case c :
         {Case{GameMode::kEndless, 1, 0.75f, true}, Case{GameMode::kNoDamage, 0, 2.0f, true},
          Case{GameMode::kEndless, 0, 0.0f, false}, Case{GameMode::kChallenge, 1, 0.75f, false}}) {
        GameDriver game(Launch{.scene = SceneIndex::kGameplay, .profile = [c](auto& p) {
                                   p.SetInt(Keys::CurrentMode, c.mode);
                                   p.SetInt(Keys::ModeType, c.direction);
                                   p.SetFloat(BestDistanceKey(c.mode, c.direction), c.best_km);
                                   // Another direction's record never marks this road.
                                   p.SetFloat(BestDistanceKey(c.mode, 1 - c.direction), 9.0f);
                               }});
        game.Frames(1);
        const engine::GameObject* marker = game.engine.Find("RecordMarker");
        // Compares presence with expectation, so a missing marker and an unwanted one both stop
        // the test here, before the pointer is used.
        ASSERT_EQ(marker != nullptr, c.marked) << c.mode << " " << c.best_km;
        if (!marker) continue;
        const double start = game.run().playerController->transform().position().z;
        // Kilometres become metres along z, so 0.75 km puts the marker 750 m past the car. The
        // car's position is read after one frame, and the metre of tolerance covers such small
        // shifts.
        EXPECT_NEAR(marker->transform().position().z - start, c.best_km * 1000.0, 1.0);
    }
}

TEST(RecordsScene, CardsAndTilesShowTheRecordsOfTheirModeDirectionAndLevel) {
    GameDriver game(Launch{.scene = SceneIndex::kMainMenu, .profile = [](auto& p) {
                               // Applied first, so that the records set after it are the ones that
                               // stand.
                               testing_support::PlayerSomeWayIn(p);
                               p.SetFloat(BestDistanceKey(GameMode::kEndless, 0), 3.25f);
                               p.SetFloat(BestDistanceKey(GameMode::kEndless, 1), 4.5f);
                               p.SetFloat(BestDistanceKey(GameMode::kNoDamage, 1), 1.0f);
                               p.SetFloat(LevelBestKey(2), 37.25f);
                               p.SetFloat(LevelBestKey(3), 412.0f);
                           }});
    game.Frames(1);
    // Returns texts in the order the engine finds the labels; the expectations below depend on
    // that order.
    auto labels = [&game](RecordLabel::Of of) {
        std::vector<std::string> texts;
        for (RecordLabel* l : game.engine.FindObjectsOfType<RecordLabel>()) {
            if (l->of == of) texts.push_back(l->text->text);
        }
        return texts;
    };
    game.menu()._Play();
    game.Frames(1);
    // Endless holds 3.25 and 4.5 and shows 4.50; no damage holds a record in one direction only
    // and shows that.
    EXPECT_EQ(labels(RecordLabel::Of::kMode),
              (std::vector<std::string>{"BEST 4.50 KM", "BEST 1.00 KM"}))
        << "each mode's further direction";
    game.Find<ModeSelection>(game.menu().modeselection)._SelectMode(GameMode::kNoDamage);
    game.Frames(1);
    EXPECT_EQ(labels(RecordLabel::Of::kChosenMode), (std::vector<std::string>{"", "BEST 1.00 KM"}))
        << "no damage: nothing one-way yet, 1 km two-way";
    game.menu()._LevelSelection();
    game.Frames(1);
    const std::vector<std::string> tiles = labels(RecordLabel::Of::kLevel);
    // Asserted before indexing, since a shorter list would be read past its end.
    ASSERT_EQ(tiles.size(), 15u);
    // Tiles are matched by the same zero-based index as the level keys. 37.25 lies exactly halfway
    // between tenths and is expected to go up to 37.3.
    EXPECT_EQ(tiles[2], "BEST 37.3 S");
    EXPECT_EQ(tiles[3], "BEST 412");
    // A level without a record shows an empty label, not a zero.
    EXPECT_EQ(tiles[0], "");
}

}  // namespace
