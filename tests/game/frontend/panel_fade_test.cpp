// Every panel of the menu and of the run eases in when it opens, over a
// paused game too, and is whole within a fifth of a second.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/modes/mode_selection.hpp"
#include "game/run/game_manager.hpp"
#include "support/game/game_driver.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;
using testing_support::GameDriver;

// The opening is a function so that it runs at its turn in the list, when the panel before it has
// been checked. The object it returns must outlive the frames run on it.
struct Opening {
    const char* panel;
    std::function<engine::GameObject&()> open;  // opens it and returns its object
};

// One frame after opening the panel is on its way; 12 frames (0.2 s) later it is whole.
void ExpectEasesIn(engine::Engine& e, const Opening& o) {
    engine::GameObject& panel = o.open();
    e.RunFrame();
    const auto* group = panel.GetComponent<engine::CanvasGroup>();
    // A fatal check leaves this helper only; the caller's loop still goes on to the next panel.
    ASSERT_NE(group, nullptr) << o.panel;
    EXPECT_GT(group->alpha, 0.0f) << o.panel;
    // Above 0 but under one half after a single frame: the fade has begun, and the panel did not
    // appear at once.
    EXPECT_LT(group->alpha, 0.5f) << o.panel;
    EXPECT_LT(group->shift.y, 0.0f) << o.panel;
    e.RunFrames(12);
    // Exact equality, so the easing has to land on its end values and not merely come close to
    // them.
    EXPECT_EQ(group->alpha, 1.0f) << o.panel;
    EXPECT_EQ(group->shift.y, 0.0f) << o.panel;
}

TEST(PanelFade, EveryMenuPanelEasesInWhenItOpens) {
    GameDriver game({.scene = SceneIndex::kMainMenu});
    game.Run(0.5);
    MainMenuManager& mm = game.menu();
    const auto shown = [](engine::Canvas* c) -> engine::GameObject& { return c->gameObject(); };
    // The order matters, because each opening starts from the state left by the one before: the
    // options close the shop first, and the traffic choice needs the modes panel that was just
    // opened.
    const Opening openings[] = {
        {"shop",
         [&]() -> engine::GameObject& {
             mm._FreeCash();
             return shown(mm.shop);
         }},
        {"options",
         [&]() -> engine::GameObject& {
             mm._CloseFreeCash();
             mm._Options();
             return shown(mm.options);
         }},
        {"main menu",
         [&]() -> engine::GameObject& {
             mm._CloseOptions();
             return shown(mm.mainmenu);
         }},
        {"garage",
         [&]() -> engine::GameObject& {
             mm._Garage();
             return shown(mm.carselection);
         }},
        {"modes",
         [&]() -> engine::GameObject& {
             mm._Play();
             return shown(mm.modeselection);
         }},
        {"traffic choice",
         [&]() -> engine::GameObject& {
             auto* modes = game.engine.FindObjectOfType<ModeSelection>();
             modes->_SelectMode(0);
             return *modes->ModeType;
         }},
        {"levels",
         [&]() -> engine::GameObject& {
             mm._LevelSelection();
             return shown(mm.levelselection);
         }},
    };
    for (const Opening& o : openings) ExpectEasesIn(game.engine, o);
}

TEST(PanelFade, TheRunsPanelsEaseInOverThePausedGame) {
    testing_support::HeadlessGame game;
    // 360 frames, six seconds at 60 a second.
    game.engine.RunFrames(6 * 60);  // past the countdown
    GameManager& gm = *GameManager::Instance;
    const Opening openings[] = {
        {"pause",
         [&]() -> engine::GameObject& {
             gm._Pause();
             return gm.pause->gameObject();
         }},
        {"options",
         [&]() -> engine::GameObject& {
             gm._Options();
             return gm.options->gameObject();
         }},
    };
    // The options open on top of the pause panel, which nothing has closed in between.
    for (const Opening& o : openings) ExpectEasesIn(game.engine, o);
    // With a time scale of 0, scaled time stands still, so a fade driven by it would never have
    // reached the full alpha checked above.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "all of it while paused";
    // Undoes both panels in reverse order, so that the revive panel is tested over a game no
    // longer paused.
    gm._CloseOptions();
    gm._Resume();
    ExpectEasesIn(game.engine, {"revive", [&]() -> engine::GameObject& {
                                    gm.OnGameOver("WRECKED!");
                                    return *gm.revive;
                                }});
}

}  // namespace
