// Every screen on a notched portrait phone and on a landscape one with a side
// cutout: nothing a player presses or reads sits in the insets, while the
// backdrops still reach the screen's edges.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/base/profile_keys.hpp"
#include "game/frontend/car_selection.hpp"
#include "game/frontend/option.hpp"
#include "game/frontend/shop.hpp"
#include "game/modes/level_selection.hpp"
#include "game/modes/mode_selection.hpp"
#include "game/run/game_manager.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;
using engine::UiInsets;
using engine::UiRect;
using engine::Vec2;
using testing_support::GameDriver;
using testing_support::PlayerSomeWayIn;

struct Phone {
    const char* name;
    Vec2 screen;
    UiInsets safeArea;
};
constexpr Phone kPhones[] = {
    {"portrait, notch and home bar", {1080, 1920}, {0, 120, 0, 60}},
    {"landscape, cutout left and home bar", {2400, 1080}, {130, 0, 90, 50}},
};

bool Inside(const UiRect& r, const UiRect& outer) {
    constexpr float kSlack = 0.5f;  // rounding of the layout's arithmetic
    return r.min.x >= outer.min.x - kSlack && r.min.y >= outer.min.y - kSlack &&
           r.max.x <= outer.max.x + kSlack && r.max.y <= outer.max.y + kSlack;
}

bool IsDim(const std::string& name) {
    return name == "Veil" || name == "Backdrop" || name == "Scrim" || name == "Tint";
}

// Checks every shown control and every visible text, and that dims and
// backdrops reach the screen's edges; returns how many it checked.
int ExpectClearOfTheInsets(GameDriver& game, const std::string& screen) {
    engine::UiSystem& ui = game.engine.Service<engine::UiSystem>();
    const UiRect safe = ui.SafeRect();
    const UiRect whole{{0, 0}, ui.screenSize()};
    int checked = 0;
    for (const engine::UiLayout::Element& e : ui.Layout().elements()) {
        engine::GameObject& o = e.graphic->gameObject();
        if (IsDim(o.name())) {
            ++checked;
            EXPECT_TRUE(Inside(whole, e.where.pixels())) << screen << ": " << o.name();
            continue;
        }
        const auto* control = o.GetComponentInParent<engine::Selectable>();
        const auto* text = dynamic_cast<const engine::Text*>(e.graphic);
        const bool readable = text && !text->text.empty() && text->drawColor().a > 0.05f;
        if (!readable && !(control && control->interactable)) continue;
        ++checked;
        const UiRect r = e.where.pixels();
        EXPECT_TRUE(Inside(r, safe)) << screen << ": " << o.name() << " at " << r.min.x << ","
                                     << r.min.y << " to " << r.max.x << "," << r.max.y;
    }
    return checked;
}

struct Screen {
    const char* name;
    const char* canvas;                     // the panel the screen is
    std::function<void(GameDriver&)> open;  // from the scene's start
};

bool Showing(GameDriver& game, const std::string& canvas) {
    for (const engine::Canvas* c : game.engine.Service<engine::UiSystem>().Layout().canvases()) {
        if (c->gameObject().name() == canvas) return true;
    }
    return false;
}

// Opens each screen in a fresh game on the phone and checks it.
void Visit(const Phone& phone, int scene, engine::RuntimePlatform platform,
           std::initializer_list<Screen> screens) {
    for (const Screen& s : screens) {
        GameDriver game({.scene = scene,
                         .platform = platform,
                         .profile = PlayerSomeWayIn,
                         .screen = phone.screen,
                         .safeArea = phone.safeArea});
        game.Run(0.5);
        s.open(game);
        game.Run(0.6);  // past every panel's slide and fade
        EXPECT_TRUE(Showing(game, s.canvas)) << s.name;
        EXPECT_GE(ExpectClearOfTheInsets(game, s.name), 2) << s.name;
    }
}

template <class T>
T& Find(GameDriver& game) {
    T* found = game.engine.FindObjectOfType<T>();
    EXPECT_NE(found, nullptr);
    return *found;
}

TEST(SafeAreaScreens, TheFrontEndKeepsEveryControlAndLabelInTheSafeArea) {
    for (const Phone& phone : kPhones) {
        SCOPED_TRACE(phone.name);
        Visit(phone, SceneIndex::kBoot, engine::RuntimePlatform::Desktop,
              {{"boot", "Boot Screen", [](GameDriver&) {}}});
        Visit(phone, SceneIndex::kMainMenu, engine::RuntimePlatform::Desktop,
              {
                  {"main menu", "Main Menu", [](GameDriver&) {}},
                  {"options, graphics", "Options", [](GameDriver& g) { g.menu()._Options(); }},
                  {"options, account", "Options",
                   [](GameDriver& g) {
                       g.menu()._Options();
                       g.Run(0.1);
                       Find<Option>(g)._Account();
                   }},
                  {"shop", "Shop", [](GameDriver& g) { g.menu()._FreeCash(); }},
                  {"garage", "Garage", [](GameDriver& g) { g.menu()._Garage(); }},
                  {"garage, paint", "Garage",
                   [](GameDriver& g) {
                       g.menu()._Garage();
                       g.Run(0.3);
                       Find<CarSelection>(g)._Customize();
                   }},
                  {"modes", "Mode Selection", [](GameDriver& g) { g.menu()._Play(); }},
                  {"traffic choice", "Mode Selection",
                   [](GameDriver& g) {
                       g.menu()._Play();
                       g.Run(0.3);
                       Find<ModeSelection>(g)._SelectMode(0);
                   }},
                  {"levels", "Level Selection", [](GameDriver& g) { g.menu()._LevelSelection(); }},
                  {"level description", "Level Selection",
                   [](GameDriver& g) {
                       g.menu()._LevelSelection();
                       g.Run(0.3);
                       Find<LevelSelection>(g)
                           .buttonsPanel->GetChild(3)
                           .gameObject()
                           .GetComponent<engine::Button>()
                           ->onClick.Invoke();
                       g.Run(2.0);  // typed out
                   }},
                  {"loading", "Loading", [](GameDriver& g) { g.menu()._Loading(); }},
              });
    }
}

TEST(SafeAreaScreens, TheRunKeepsEveryControlAndLabelInTheSafeArea) {
    for (const Phone& phone : kPhones) {
        SCOPED_TRACE(phone.name);
        // Android: the steering arrows show too.
        Visit(phone, SceneIndex::kGameplay, engine::RuntimePlatform::Android,
              {
                  {"countdown", "Resume Counter", [](GameDriver&) {}},
                  {"driving", "Gameplay", [](GameDriver& g) { g.Run(4.0); }},
                  {"pause", "Pause",
                   [](GameDriver& g) {
                       g.Run(4.0);
                       GameManager::Instance->_Pause();
                   }},
                  {"options over the run", "Options",
                   [](GameDriver& g) {
                       g.Run(4.0);
                       GameManager::Instance->_Pause();
                       GameManager::Instance->_Options();
                   }},
                  {"revive offer", "Revive",
                   [](GameDriver& g) {
                       g.Run(4.0);
                       g.Wreck();
                   }},
                  {"crashed", "Crashed",
                   [](GameDriver& g) {
                       g.Run(4.0);
                       g.Wreck();
                       g.Run(5.5);
                   }},
                  {"game over", "Game Over",
                   [](GameDriver& g) {
                       g.Run(4.0);
                       g.Wreck();
                       g.Run(9.0);
                   }},
              });
    }
}

TEST(SafeAreaScreens, AdvertisementsKeepTheirButtonsInTheSafeAreaAndTheCardsScrimFillsTheScreen) {
    for (const Phone& phone : kPhones) {
        SCOPED_TRACE(phone.name);
        GameDriver game({.scene = SceneIndex::kMainMenu,
                         .profile = PlayerSomeWayIn,
                         .screen = phone.screen,
                         .safeArea = phone.safeArea});
        game.Run(0.5);
        game.ads().ShowBanner({.network = "Test", .heightPixels = 150, .testAd = true});
        ASSERT_TRUE(game.ads().Present({.network = "Test", .rewarded = true, .testAd = true}));
        game.Run(6.0);  // the countdown is done: the close button shows
        EXPECT_GE(ExpectClearOfTheInsets(game, "advertisement"), 2);
        engine::GameObject* scrim = game.engine.Find("Scrim");
        ASSERT_NE(scrim, nullptr);
        EXPECT_TRUE(engine::UiLayout::IsShown(*scrim)) << "checked above as a dim";
    }
}

}  // namespace
