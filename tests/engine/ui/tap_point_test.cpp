// Whether a finger could tap a button now: shown, interactable, and not
// covered at its centre.
#include "engine/ui/tap_point.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "ui_scene.hpp"

using namespace engine;
using ui_test::MakeButton;
using ui_test::MakeCanvas;
using ui_test::MakeImage;

namespace {

// Each case builds its own world with the button's canvas at sort order 0 and an empty canvas
// above it at 1. Its arrange step then changes one thing, and TapPoint is asked straight away,
// with no frame run here in between.
TEST(TapPoint, OnlyAShownInteractableUncoveredButtonCanBeTapped) {
    struct Case {
        const char* name;
        std::function<void(Button& button, Canvas& over)> arrange;
        bool tappable;
    };
    const Case cases[] = {
        {"free", [](Button&, Canvas&) {}, true},
        {"covered by a panel drawn over it",
         [](Button&, Canvas& over) {
             MakeImage("cover", over.gameObject(), {0, 0}, {1920, 1080});
         },
         false},
        {"a cover beside its centre leaves it free",
         [](Button&, Canvas& over) {
             // The cover spans x 0 to 350 and the button 300 to 500, so a quarter of the button is
             // hidden while its centre at 400 stays clear.
             MakeImage("cover", over.gameObject(), {0, 0}, {350, 1080});
         },
         true},
        {"its object hidden", [](Button& button, Canvas&) { button.gameObject().SetActive(false); },
         false},
        {"its canvas hidden",
         [](Button& button, Canvas&) {
             UiLayout::RootCanvasOf(button.gameObject())->SetEnabled(false);
         },
         false},
        {"not interactable", [](Button& button, Canvas&) { button.interactable = false; }, false},
    };
    for (const Case& c : cases) {
        ui_test::UiWorld world;
        Canvas& panel = MakeCanvas("panel", 0);
        Canvas& over = MakeCanvas("over", 1);
        Button& button = MakeButton("button", panel.gameObject(), {300, 200}, {200, 100});
        c.arrange(button, over);
        const std::optional<Vec2> point = TapPoint(world.ui, button);
        ASSERT_EQ(point.has_value(), c.tappable) << c.name;
        if (!point) continue;
        // Its centre, in the top-left pixels pointers are submitted in.
        EXPECT_FLOAT_EQ(point->x, 400.0f) << c.name;
        // The button spans y 200 to 300 from the bottom, so its centre at 250 becomes 1080 - 250 =
        // 830 from the top.
        EXPECT_FLOAT_EQ(point->y, 1080.0f - 250.0f) << c.name;
        // Feeding the point back through the hit test shows that a tap there reaches this button.
        EXPECT_EQ(world.ui.PointerTargetAt(*point), &button.gameObject()) << c.name;
    }
}

}  // namespace
