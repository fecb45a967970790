// The level selection panel in the main menu: tiles by progress, the random
// replay past the last level, the typed description and how the run starts.
#include "game/modes/level_selection.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/base/profile_keys.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/modes/text_type_writer.hpp"
#include "game/util/notice.hpp"
#include "support/game/game_driver.hpp"

namespace {

namespace PlayerPrefs = engine::PlayerPrefs;
namespace ProfileKeys = game::ProfileKeys;
using engine::GameObject;
using game::LevelSelection;
using testing_support::GameDriver;

// Each test gets its own menu scene. Level numbers passed to the helpers count from 0, while the
// tiles, the card and the notices count from 1.
class LevelSelectionTest : public ::testing::Test {
  protected:
    LevelSelectionTest() {
        game.Frames(1);
        game.ClearPlayed();
    }

    LevelSelection& Levels() { return game.Find<LevelSelection>(game.menu().levelselection); }
    // Opens the panel afresh: its component is enabled again.
    void Open() {
        // Going by the main menu first turns the level panel off if a former opening left it on,
        // so the next call enables it again instead of finding it already enabled.
        game.menu().EnablePanel(game.menu().mainmenu);
        game.Frames(1);
        game.menu()._LevelSelection();
        game.Frames(1);
        game.ClearPlayed();
    }
    // Tiles are found by their place under the buttons panel, so child order is level order.
    GameObject& Tile(int level) { return Levels().buttonsPanel->GetChild(level).gameObject(); }
    bool Shown(int level, int child) {
        return Tile(level).transform().GetChild(child).gameObject().activeSelf();
    }
    void Choose(int level) { game.Press(*Tile(level).GetComponent<engine::Button>()); }
    bool Loading() { return game.menu().loading->enabled(); }
    const std::string& Typed() { return Levels().descriptionText->text; }

    GameDriver game{{.scene = game::SceneIndex::kMainMenu}};
};

TEST_F(LevelSelectionTest, TilesShowCompletedFrontierAndLockedLevels) {
    // Nothing done, partly done, and all 15 done with no frontier tile left. The values must rise:
    // a tile keeps its frontier mark once shown, so going from 3 back to 0 would leave tile 3
    // marked where the check below wants it hidden.
    for (const int reached : {0, 3, 15}) {
        SCOPED_TRACE(reached);
        PlayerPrefs::SetInt(ProfileKeys::LevelReached, reached);
        Open();
        LevelSelection& levels = Levels();
        for (int i = 0; i < game::kChallengeLevelCount; ++i) {
            SCOPED_TRACE(i);
            // With 3 reached, tiles 0 to 2 are completed, tile 3 is the frontier and tiles 4 to 14
            // are locked.
            const bool completed = i < reached;
            const bool frontier = i == reached;
            const engine::Color expected =
                completed ? levels.unlocked : (frontier ? levels.current : levels.locked);
            EXPECT_EQ(Tile(i).GetComponent<engine::Image>()->color, expected);
            EXPECT_EQ(Shown(i, LevelSelection::kNumberChild), completed || frontier);
            EXPECT_EQ(Shown(i, LevelSelection::kLockChild), !completed && !frontier);
            EXPECT_EQ(Shown(i, LevelSelection::kCheckChild), completed);
            if (completed || frontier) {
                EXPECT_EQ(
                    Tile(i).transform().GetChild(0).gameObject().GetComponent<engine::Text>()->text,
                    std::to_string(i + 1));
            }
            // The frontier mark is shown, never hidden: tiles passed since keep theirs.
            if (frontier || i > reached) {
                EXPECT_EQ(Shown(i, LevelSelection::kFrontierChild), frontier);
            }
        }
    }
}

TEST_F(LevelSelectionTest, ALockedTileChangesNothingAndNamesTheLevelToFinish) {
    PlayerPrefs::SetInt(ProfileKeys::CurrentLevel, 0);
    Open();
    Choose(5);
    // The whole list is compared, so a second sound next to the refusal would fail as well.
    EXPECT_EQ(game.Played(), std::vector<std::string>{"NullButton"});
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::CurrentLevel), 0);
    EXPECT_FALSE(Levels().descriptionContent->activeSelf());
    // The notice names the frontier level, not the one before the pressed tile: tile 5 is level 6,
    // yet level 1 is asked for.
    EXPECT_EQ(game::Notice::Showing(), "FINISH LEVEL 1 FIRST");
    // Two levels done: the third is the one to play, whichever locked tile asks.
    PlayerPrefs::SetInt(ProfileKeys::LevelReached, 2);
    Open();
    for (const int locked : {3, 14}) {
        Choose(locked);
        EXPECT_EQ(game::Notice::Showing(), "FINISH LEVEL 3 FIRST") << locked;
    }
}

TEST_F(LevelSelectionTest, AnOpenTileStoresTheLevelAndTypesItsDescriptionWithItsNumber) {
    PlayerPrefs::SetInt(ProfileKeys::LevelReached, 3);
    Open();
    // The text is replaced before the press because the first letter is typed as the card opens.
    Levels().descriptions[1].description = "Go far";
    Choose(1);
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::CurrentLevel), 1);
    EXPECT_EQ(Levels().levelCountText->text, "2");
    EXPECT_TRUE(Levels().descriptionContent->activeSelf());
    // One letter now, one each eighth of a second (7.5 frames) after, each with its click.
    std::vector<std::string> typed{Typed()};
    // The sixth letter is due 5 x 7.5 = 37.5 frames after the first, so 45 frames take in the
    // whole text but end well before the three-second wait does.
    for (int frame = 1; frame <= 45; ++frame) {
        game.Frames(1);
        // Only changes are noted, so frames without a new letter leave no entry, and two letters
        // arriving in one frame would show as a missing step.
        if (Typed() != typed.back()) typed.push_back(Typed());
    }
    EXPECT_EQ(typed, (std::vector<std::string>{"G", "Go", "Go ", "Go f", "Go fa", "Go far"}));
    // The space counts as a letter and clicks too.
    EXPECT_EQ(game.Played("TextTypeWriter"), 6);
    EXPECT_FALSE(Loading());
}

TEST_F(LevelSelectionTest, TheRunStartsThreeSecondsAfterTheTyping) {
    const struct {
        const char* description;
        double typingSeconds;                    // an eighth of a second a letter
    } kCases[] = {{"", 0.0}, {"Drive", 0.625}};  // an empty text waits from the opening
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.description);
        Open();
        Levels().descriptions[0].description = c.description;
        Choose(0);
        // The two runs bracket the start. For "Drive" it is due at 0.625 + 3 = 3.625 s: this run
        // ends near 3.51 s and the next near 3.71 s. For the empty text the bounds are about 2.88
        // s and 3.08 s around 3 s.
        game.Run(c.typingSeconds + 2.9 - 1.0 / 60.0);
        EXPECT_FALSE(Loading());
        game.Run(0.2);
        EXPECT_TRUE(Loading());
        EXPECT_EQ(Typed(), c.description);
        // Opening the panel clears the sound log, so this counts the present case alone.
        EXPECT_EQ(game.Played("Loading"), 1);
        game.menu().StopAllRoutines();  // stay in the menu for the next case
    }
}

TEST_F(LevelSelectionTest, TheStartButtonStartsAtOnceAndEndsTheTyping) {
    Open();
    Levels().descriptions[0].description = "A long way to go";
    Choose(0);
    // Letters come at 0, 0.125 and 0.25 s, so the typing is cut off after "A l".
    game.Run(0.3);
    const std::string typedSoFar = Typed();
    Levels()._StartNowButton();
    game.Frames(1);
    EXPECT_TRUE(Loading());
    // Long enough for the other letters to appear if the typing still ran: the last of the 16
    // would be due 15 x 0.125 = 1.875 s after the tile was pressed.
    game.Run(4.0);
    EXPECT_EQ(Typed(), typedSoFar);
    EXPECT_EQ(game.Played("Loading"), 1) << "the typing no longer starts the run a second time";
    // One click a letter, and the text is plain ASCII, so its size in bytes is also its number of
    // letters.
    EXPECT_EQ(game.Played("TextTypeWriter"), static_cast<int>(typedSoFar.size()));
}

TEST_F(LevelSelectionTest, ClosingTheCardReturnsToTheTilesAndStartsNothing) {
    Open();
    Choose(0);
    game.Run(0.5);
    // Drops the sounds of the tile and the typing, so that the closing sound is the only one the
    // last check can find.
    game.ClearPlayed();
    engine::Button* close = game.ButtonAt(
        game.menu().levelselection, "Content/Description/Card Area/Description Card/Close Button");
    ASSERT_NE(close, nullptr);
    game.Press(*close);
    EXPECT_FALSE(Levels().descriptionContent->activeSelf());
    // Time enough for a text of up to (15 - 3) x 8 = 96 letters to be typed and its wait to pass,
    // had closing the card not ended both.
    game.Run(15.0);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(game.Played(), std::vector<std::string>{"BackButton"});
}

TEST_F(LevelSelectionTest, StoppingTheTypewriterEndsTheTypingAndTheWait) {
    Open();
    Levels().descriptions[0].description = "Drive one kilometre";
    Choose(0);
    game.Run(0.5);
    const std::string typedSoFar = Typed();
    Levels().textTypeWriter->Stop();
    // The 19 letters and the wait would take 19 x 0.125 + 3 = 5.375 s, so a run still pending
    // would have started by now.
    game.Run(10.0);
    EXPECT_EQ(Typed(), typedSoFar);
    EXPECT_FALSE(Loading());
}

TEST_F(LevelSelectionTest, LeavingThePanelClosesTheCardAndTheTilesAreShownOnReturn) {
    Open();
    Choose(0);
    game.Run(0.5);
    game.menu()._CloseLevelSelection();
    game.Run(10.0);
    EXPECT_FALSE(Loading());
    Open();
    EXPECT_FALSE(Levels().descriptionContent->activeSelf());
}

TEST_F(LevelSelectionTest, TheBackKeyClosesTheCardBeforeThePanel) {
    Open();
    Choose(0);
    game.Frames(2);
    game.Back();
    EXPECT_FALSE(Levels().descriptionContent->activeSelf());
    EXPECT_TRUE(game.menu().levelselection->enabled());
    // The second press leaves the panel for the mode selection it was reached from, not for the
    // main menu.
    game.Back();
    EXPECT_TRUE(game.menu().modeselection->enabled());
}

TEST_F(LevelSelectionTest, EachTileFiresOncePerPressAfterManyOpenings) {
    // An opening that added its listener without removing the former one would leave several on
    // each tile, and one press would then act several times.
    for (int i = 0; i < 4; ++i) Open();
    for (int level = 0; level < game::kChallengeLevelCount; ++level)
        EXPECT_EQ(Tile(level).GetComponent<engine::Button>()->onClick.listenerCount(), 1) << level;
    // Nothing is completed in this profile, so tile 7 is locked and a single press gives exactly
    // one refusal sound.
    Choose(7);
    EXPECT_EQ(game.Played(), std::vector<std::string>{"NullButton"});
}

TEST_F(LevelSelectionTest, PastTheLastLevelEachOpeningDrawsTheRandomReplay) {
    // With 14 done the last level is still the frontier, so nothing is drawn; the draw begins at
    // 15.
    PlayerPrefs::SetInt(ProfileKeys::LevelReached, 14);
    Open();
    EXPECT_FALSE(PlayerPrefs::HasKey(ProfileKeys::TempCurrentLevel));
    PlayerPrefs::SetInt(ProfileKeys::LevelReached, 15);
    std::set<int> drawn;
    for (int i = 0; i < 30; ++i) {
        Open();
        // A missing key reads as -1 and fails the lower bound below.
        drawn.insert(PlayerPrefs::GetInt(ProfileKeys::TempCurrentLevel, -1));
    }
    // The set is sorted, so its first and last entries are the smallest and largest levels drawn.
    EXPECT_GE(*drawn.begin(), 0);
    EXPECT_LE(*drawn.rbegin(), 14);
    EXPECT_GT(drawn.size(), 5u) << "a new level each opening";
}

// A sixteenth tile, as a scene may add for the random replay: it stores its
// own index and shows the drawn level's description.
TEST_F(LevelSelectionTest, ATilePastTheLastLevelShowsTheDrawnLevel) {
    // Added as the last child, it becomes tile 15. Its own children are found by index, so the
    // order in which they are made matters.
    GameObject& extra = engine::CreateObject("Level 16", &Levels().buttonsPanel->gameObject());
    extra.AddComponent<engine::Image>();
    extra.AddComponent<engine::Button>();
    engine::CreateObject("Number", &extra).AddComponent<engine::Text>();
    engine::CreateObject("Lock", &extra);
    // Starts hidden, so finding it shown after an opening proves that the panel turned it on.
    engine::CreateObject("Frontier", &extra).SetActive(false);
    PlayerPrefs::SetInt(ProfileKeys::LevelReached, 15);
    const struct {
        int drawn;
        // Index 7 is the eighth level; 99 lies past the last description and has to give an empty
        // text.
        std::string description;
    } kCases[] = {{7, "level eight"}, {99, ""}};  // a profile edited from outside
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.drawn);
        Open();
        EXPECT_TRUE(Shown(15, LevelSelection::kFrontierChild));
        // Must follow the opening, which draws a level of its own and would overwrite this one.
        PlayerPrefs::SetInt(ProfileKeys::TempCurrentLevel, c.drawn);
        Levels().descriptions[7].description = "level eight";
        Choose(15);
        EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::CurrentLevel), 15);
        EXPECT_EQ(Levels().levelCountText->text, "16");
        // The 11 letters of "level eight" are complete after 10 x 0.125 = 1.25 s, and the run is
        // not due until more than four seconds have passed.
        game.Run(2.0);
        EXPECT_EQ(Typed(), c.description);
    }
}

TEST_F(LevelSelectionTest, TheTypingShowsWholeLettersOfAnyScript) {
    Open();
    // The last letter takes two bytes in UTF-8, so typing byte by byte would show a broken
    // character and give five steps and five clicks instead of four.
    Levels().descriptions[0].description = "Café";
    Choose(0);
    std::vector<std::string> typed{Typed()};
    for (int frame = 0; frame < 40; ++frame) {
        game.Frames(1);
        if (Typed() != typed.back()) typed.push_back(Typed());
    }
    EXPECT_EQ(typed, (std::vector<std::string>{"C", "Ca", "Caf", "Café"}));
    EXPECT_EQ(game.Played("TextTypeWriter"), 4);
}

}  // namespace
