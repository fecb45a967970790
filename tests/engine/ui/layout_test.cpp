// Rectangles from anchors, pivots and offsets, and canvas scaling.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.hpp"
#include "ui_scene.hpp"

using namespace engine;

namespace {

// Checks how anchors, pivots, offsets, canvas scale and safe-area insets turn into rectangles,
// mostly against tables of expected numbers. The plain rectangle and scale rows call ComputeRect
// or ScaleFactorFor directly and need no layout pass. The other tests build a canvas with children
// in a UiWorld, set the screen size and insets where these matter, then call Layout and read pixel
// rectangles back from its element list. y points up throughout, so min is the bottom left corner
// and max the top right.
struct LayoutCase {
    const char* name;
    // The pivot point sits at the anchors' blend by pivot, plus anchoredPosition; the size is the
    // anchor span times the parent's size, plus sizeDelta. Full stretch with insets: the size is
    // 400 - 30 by 200 - 30 = 370 x 170 and the pivot is at (200 + 5, 100 - 5) = (205, 95), so the
    // corners are (20, 10) and (390, 180).
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    UiRect parent;
    UiRect expected;
};

const LayoutCase kCases[] = {
    {"centred fixed size",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {{0, 0}, {400, 200}},
     {{150, 75}, {250, 125}}},
    {"pinned top right, pivot at corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -20},
     {80, 40},
     {{0, 0}, {400, 200}},
     {{310, 140}, {390, 180}}},
    {"bottom left offset",
     {0, 0},
     {0, 0},
     {0, 0},
     {30, 40},
     {10, 10},
     {{0, 0}, {400, 200}},
     {{30, 40}, {40, 50}}},
    {"full stretch with insets",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {5, -5},
     {-30, -30},
     {{0, 0}, {400, 200}},
     {{20, 10}, {390, 180}}},
    {"left half, as the anchoring helper lays it out",
     {0, 0},
     {0.5f, 1},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {{0, 0}, {1920, 1080}},
     {{0, 0}, {960, 1080}}},
    {"horizontal stretch, fixed height at top",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, 0},
     {0, 120},
     {{100, 100}, {500, 300}},
     {{100, 180}, {500, 300}}},
    {"pivot off centre moves the fixed rectangle",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 1},
     {0, 0},
     {60, 60},
     {{0, 0}, {200, 200}},
     {{100, 40}, {160, 100}}},
    {"parent not at the origin",
     {0.25f, 0.25f},
     {0.75f, 0.75f},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {{1000, 500}, {1400, 900}},
     {{1100, 600}, {1300, 800}}},
};

TEST(RectLayout, AnchorsPivotAndOffsetsGiveTheExpectedRectangle) {
    for (const LayoutCase& c : kCases) {
        testing_support::TestEngine te;
        auto& rt = CreateObject("e").AddComponent<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        const UiRect r = rt.ComputeRect(c.parent);
        EXPECT_FLOAT_EQ(r.min.x, c.expected.min.x) << c.name;
        EXPECT_FLOAT_EQ(r.min.y, c.expected.min.y) << c.name;
        EXPECT_FLOAT_EQ(r.max.x, c.expected.max.x) << c.name;
        EXPECT_FLOAT_EQ(r.max.y, c.expected.max.y) << c.name;
    }
}

struct ScaleCase {
    const char* name;
    Vec2 reference;
    // 0 follows the width ratio, 1 the height ratio.
    float match;
    Vec2 screen;
    float expectedScale;
};

// At a match of 0.5 the two ratios are blended by geometric mean, not averaged: for 1080 x 1920
// they are 0.5625 and 1.7778, whose product is 1, so the scale is 1 where a plain average would
// give about 1.17.
const ScaleCase kScales[] = {
    {"same size", {1920, 1080}, 0.5f, {1920, 1080}, 1.0f},
    {"smaller landscape screen", {1920, 1080}, 0.5f, {1280, 720}, 2.0f / 3.0f},
    {"portrait phone, balanced match", {1920, 1080}, 0.5f, {1080, 1920}, 1.0f},
    {"portrait phone, match width", {1920, 1080}, 0.0f, {1080, 1920}, 1080.0f / 1920.0f},
    {"portrait phone, match height", {1920, 1080}, 1.0f, {1080, 1920}, 1920.0f / 1080.0f},
    {"wide desktop window, match height", {1920, 1080}, 1.0f, {2560, 1080}, 1.0f},
};

TEST(CanvasScaling, ReferenceResolutionScalesInLandscapeAndPortrait) {
    for (const ScaleCase& c : kScales) {
        testing_support::TestEngine te;
        auto& canvas = CreateObject("c").AddComponent<Canvas>();
        canvas.referenceResolution = c.reference;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactorFor(c.screen), c.expectedScale, 1e-5f) << c.name;
    }
}

TEST(CanvasScaling, ElementPinnedToACornerStaysInThatCornerInPortrait) {
    ui_test::UiWorld world;
    Canvas& canvas = ui_test::MakeCanvas("hud");
    auto& corner = CreateObject("pause", &canvas.gameObject()).AddComponent<RectTransform>();
    // Top right anchor and pivot, 120 units square, 20 units in from both edges. At scale 2/3 that
    // is 80 pixels wide and 13.3 from the edges.
    corner.Pin({1, 1}, {120, 120}, {-20, -20});
    // An element without a graphic does not appear in elements(), so this Image is what makes the
    // rectangle readable below.
    corner.gameObject().AddComponent<Image>();

    for (Vec2 screen : {Vec2{1920, 1080}, Vec2{1080, 1920}, Vec2{720, 1280}}) {
        world.ui.SetScreenSize(screen);
        const auto& elements = world.ui.Layout().elements();
        ASSERT_EQ(elements.size(), 1u);
        const UiRect px = elements[0].where.pixels();
        const float scale = canvas.ScaleFactorFor(screen);
        EXPECT_NEAR(px.max.x, screen.x - 20 * scale, 1e-3f);
        EXPECT_NEAR(px.max.y, screen.y - 20 * scale, 1e-3f);
        EXPECT_NEAR(px.width(), 120 * scale, 1e-3f);
    }
}

TEST(CanvasScaling, NestedElementsStretchInsideTheirParentAndFollowItsScale) {
    ui_test::UiWorld world;
    Canvas& canvas = ui_test::MakeCanvas("menu");
    GameObject& panel = ui_test::MakeElement("panel", canvas.gameObject(), {100, 100}, {800, 400});
    auto& bar = CreateObject("bar", &panel).AddComponent<RectTransform>();
    // Insets are left and bottom, then right and top: in the 800 x 400 panel at (100, 100) the bar
    // spans x 110 to 890 and y 110 to 200.
    bar.Stretch({10, 10}, {10, 300});
    bar.gameObject().AddComponent<Image>();
    panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f});  // about the panel's pivot: bottom left

    world.ui.Layout();
    // rect() leaves out the panel's local scale; pixels() below applies it.
    EXPECT_FLOAT_EQ(bar.rect().min.x, 110);
    EXPECT_FLOAT_EQ(bar.rect().max.y, 200);
    const UiRect px = world.ui.Layout().elements()[0].where.pixels();
    // Half scale about the panel's corner at (100, 100): 100 + 10 / 2 = 105, and the width of 780
    // becomes 390.
    EXPECT_FLOAT_EQ(px.min.x, 105);
    EXPECT_FLOAT_EQ(px.min.y, 105);
    EXPECT_FLOAT_EQ(px.width(), 390);
}

// Elements directly under a root canvas, on a screen with a cutout and a home bar.
struct SafeAreaCase {
    const char* name;
    Vec2 screen;
    // Left, top, right, bottom, in screen pixels.
    UiInsets insets;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta;
    // When set, the element is laid out against the whole screen instead of the safe rect.
    bool fullBleed;
    UiRect expectedPixels;
};

// Opposite insets that together pass half the screen shrink by one factor: 1500 + 500 = 2000
// against 960 gives 0.48, so 720 at the top and 240 at the bottom leave y from 240 to 1200. In the
// centred row the safe rect spans y 60 to 1800, its middle is 930, and a height of 100 gives 880
// to 980.
const SafeAreaCase kSafeAreaCases[] = {
    {"pinned top left meets the safe corner",
     {1080, 1920},
     {10, 120, 20, 60},
     {0, 1},
     {0, 1},
     {0, 1},
     {100, 50},
     false,
     {{10, 1750}, {110, 1800}}},
    {"pinned bottom right meets the safe corner",
     {1080, 1920},
     {10, 120, 20, 60},
     {1, 0},
     {1, 0},
     {1, 0},
     {100, 50},
     false,
     {{960, 60}, {1060, 110}}},
    {"pinned centre is the safe rect's centre",
     {1080, 1920},
     {0, 120, 0, 60},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {100, 100},
     false,
     {{490, 880}, {590, 980}}},
    {"stretched fills the safe rect",
     {1920, 1080},
     {90, 0, 40, 30},
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     false,
     {{90, 30}, {1880, 1080}}},
    {"full bleed fills the whole screen",
     {1080, 1920},
     {10, 120, 20, 60},
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     true,
     {{0, 0}, {1080, 1920}}},
    {"insets past half the height are scaled down to half",
     {1080, 1920},
     {0, 1500, 0, 500},
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     false,
     {{0, 240}, {1080, 1200}}},
    {"no insets, no change",
     {1080, 1920},
     {},
     {0, 1},
     {0, 1},
     {0, 1},
     {100, 50},
     false,
     {{0, 1870}, {100, 1920}}},
};

TEST(SafeArea, RootElementsAnchorToTheSafeRectAndFullBleedOnesToTheScreen) {
    for (const SafeAreaCase& c : kSafeAreaCases) {
        ui_test::UiWorld world;
        // 1:1 layout units to pixels (reference equal to the screen), so the table reads in pixels.
        Canvas& canvas = ui_test::MakeCanvas("hud");
        canvas.referenceResolution = c.screen;
        auto& rt = CreateObject("e", &canvas.gameObject()).AddComponent<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.sizeDelta = c.sizeDelta;
        rt.fullBleed = c.fullBleed;
        rt.gameObject().AddComponent<Image>();
        world.ui.SetScreenSize(c.screen);
        world.ui.SetSafeArea(c.insets);
        const auto& elements = world.ui.Layout().elements();
        ASSERT_EQ(elements.size(), 1u) << c.name;
        const UiRect px = elements[0].where.pixels();
        EXPECT_FLOAT_EQ(px.min.x, c.expectedPixels.min.x) << c.name;
        EXPECT_FLOAT_EQ(px.min.y, c.expectedPixels.min.y) << c.name;
        EXPECT_FLOAT_EQ(px.max.x, c.expectedPixels.max.x) << c.name;
        EXPECT_FLOAT_EQ(px.max.y, c.expectedPixels.max.y) << c.name;
    }
}

TEST(SafeArea, InsetsAreScreenPixelsOnAScaledCanvasAndFullBleedHoldsAtAnyDepth) {
    ui_test::UiWorld world;
    Canvas& canvas = ui_test::MakeCanvas("menu");  // 1920 x 1080 reference
    world.ui.SetScreenSize({1440, 2560});
    world.ui.SetSafeArea({0, 120, 0, 60});
    const float scale = canvas.ScaleFactorFor({1440, 2560});
    // At scale 1 an inset counted in layout units would give the same numbers as one in pixels,
    // and the checks below would prove nothing.
    ASSERT_NE(scale, 1.0f);
    // A panel filling the safe area, with a full-bleed dim and a back button in its corner.
    auto& panel = CreateObject("panel", &canvas.gameObject()).AddComponent<RectTransform>();
    panel.Stretch();
    auto& dim = CreateObject("dim", &panel.gameObject()).AddComponent<RectTransform>();
    dim.Stretch();
    // Its parent fills only the safe area; the flag lets it reach past that parent to the screen
    // edges.
    dim.fullBleed = true;
    dim.gameObject().AddComponent<Image>();
    auto& back = CreateObject("back", &panel.gameObject()).AddComponent<RectTransform>();
    back.Pin({0, 1}, {80, 80}, {20, -20});
    back.gameObject().AddComponent<Image>();

    const auto& elements = world.ui.Layout().elements();
    // The panel has no graphic and is not listed, so dim comes first and back second.
    ASSERT_EQ(elements.size(), 2u);
    const UiRect dimPx = elements[0].where.pixels();
    EXPECT_NEAR(dimPx.max.y, 2560.0f, 1e-3f);
    EXPECT_NEAR(dimPx.min.y, 0.0f, 1e-3f);
    const UiRect backPx = elements[1].where.pixels();
    // The inset is taken off unscaled and the offset scaled: at scale 4/3 the edge is 2560 - 120 -
    // 26.7 = 2413.3; scaling the inset too would give 2373.3.
    EXPECT_NEAR(backPx.max.y, 2560.0f - 120.0f - 20.0f * scale, 1e-2f);
    EXPECT_NEAR(backPx.min.x, 20.0f * scale, 1e-2f);
    EXPECT_NEAR(backPx.width(), 80.0f * scale, 1e-2f);
}

}  // namespace
