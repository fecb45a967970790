// Every screen on a notched portrait phone and on a landscape one with a side
// cutout: nothing a player presses or reads sits in the insets, while the
// backdrops still reach the screen's edges.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/base/profile_keys.hpp"
#include "support/game/screens.hpp"

namespace {

using namespace game;
using engine::UiInsets;
using engine::UiRect;
using engine::Vec2;
using testing_support::GameDriver;
using testing_support::PlayerSomeWayIn;
using testing_support::Reach;
using testing_support::Screen;
using testing_support::ScreenNamed;
using testing_support::Screens;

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

bool Showing(GameDriver& game, const std::string& canvas) {
    for (const engine::Canvas* c : game.engine.Service<engine::UiSystem>().Layout().canvases()) {
        if (c->gameObject().name() == canvas) return true;
    }
    return false;
}

// Each screen in a fresh game on each phone; the run on Android, so the
// steering arrows show too.
TEST(SafeAreaScreens, EveryScreenKeepsEveryControlAndLabelInTheSafeArea) {
    for (const Phone& phone : kPhones) {
        SCOPED_TRACE(phone.name);
        for (const Screen& s : Screens()) {
            GameDriver game({.scene = s.scene,
                             .platform = s.scene == SceneIndex::kGameplay
                                             ? engine::RuntimePlatform::Android
                                             : engine::RuntimePlatform::Desktop,
                             .profile = PlayerSomeWayIn,
                             .screen = phone.screen,
                             .safeArea = phone.safeArea});
            Reach(game, s);
            game.Run(0.6);  // past every panel's slide and fade
            if (s.canvas) {
                EXPECT_TRUE(Showing(game, s.canvas)) << s.name;
            }
            EXPECT_GE(ExpectClearOfTheInsets(game, s.name), 2) << s.name;
        }
    }
}

TEST(SafeAreaScreens, TheAdvertisementCardsScrimIsShownOverTheWholeScreen) {
    for (const Phone& phone : kPhones) {
        SCOPED_TRACE(phone.name);
        const Screen& ad = ScreenNamed("advertisement");
        GameDriver game({.scene = ad.scene,
                         .profile = PlayerSomeWayIn,
                         .screen = phone.screen,
                         .safeArea = phone.safeArea});
        Reach(game, ad);
        engine::GameObject* scrim = game.engine.Find("Scrim");
        ASSERT_NE(scrim, nullptr);
        EXPECT_TRUE(engine::UiLayout::IsShown(*scrim)) << "checked with the dims";
    }
}

}  // namespace
