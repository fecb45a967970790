// Pointer routing: overlapping canvases, several fingers, press ownership,
// clicks, listeners, sliders, and presses dropped when elements go away.
#include <gtest/gtest.h>

#include "ui_scene.hpp"

using namespace engine;
using ui_test::MakeButton;
using ui_test::MakeCanvas;
using ui_test::MakeImage;
using Phase = PointerPhase;

namespace {

// Counts a button's events.
struct Counts {
    // A press released over its own button adds one to all three; one released elsewhere or cut
    // short adds a down and an up but no click.
    int clicks = 0, downs = 0, ups = 0;
    // The listeners keep this object's address, so it must stay in place, uncopied, for as long as
    // the button can raise events.
    void Watch(Button& b) {
        b.onClick.AddListener([this] { ++clicks; });
        b.onPointerDown.AddListener([this] { ++downs; });
        b.onPointerUp.AddListener([this] { ++ups; });
    }
};

struct HitCase {
    const char* name;
    int sortA, sortB;
    bool bEnabled;
    const char* expected;
};

TEST(PointerRouting, TopmostCanvasTakesThePointerByItsSortOrder) {
    const HitCase cases[] = {
        {"higher sort order wins", 1, 0, true, "a"},
        {"higher sort order wins, other way", 0, 1, true, "b"},
        {"equal orders: the later canvas is on top", 0, 0, true, "b"},
        {"a hidden canvas is skipped", 0, 1, false, "a"},
    };
    for (const HitCase& c : cases) {
        ui_test::UiWorld world;
        Canvas& a = MakeCanvas("A", c.sortA);
        Canvas& b = MakeCanvas("B", c.sortB);
        // a covers 100 to 500 on both axes and b 300 to 700, so both contain the probe point (400,
        // 400).
        MakeButton("a", a.gameObject(), {100, 100}, {400, 400});
        MakeButton("b", b.gameObject(), {300, 300}, {400, 400});
        b.SetEnabled(c.bEnabled);
        // PointerTargetAt takes screen pixels with y down, while elements are placed with y up;
        // hence 1080 - y. Tap and Pointer in the other tests take y up.
        GameObject* hit = world.ui.PointerTargetAt({400, 1080 - 400});
        ASSERT_NE(hit, nullptr) << c.name;
        EXPECT_EQ(hit->name(), c.expected) << c.name;
    }
}

TEST(PointerRouting, APanelBackgroundBlocksWhatLiesBelowAndLabelsDoNot) {
    ui_test::UiWorld world;
    Canvas& below = MakeCanvas("below", 0);
    Canvas& modal = MakeCanvas("modal", 1);
    Counts counts;
    counts.Watch(MakeButton("under", below.gameObject(), {0, 0}, {1920, 1080}));
    // Covers x 500 to 900 and y 300 to 700. Having no Button, it gives no target of its own, yet
    // it still stops the search below it.
    Image& backdrop = MakeImage("backdrop", modal.gameObject(), {500, 300}, {400, 400});
    Button& ok = MakeButton("ok", backdrop.gameObject(), {0, 0}, {200, 100});
    auto& caption = CreateObject("caption", &ok.gameObject()).AddComponent<Text>();
    caption.text = "OK";
    // Stretched over the whole button, so the probe at (550, 350) falls on the caption as well as
    // on the button under it.
    caption.gameObject().AddComponent<RectTransform>().Stretch();

    // under fills the screen, so a null result here means the backdrop blocked it, not that
    // nothing was there.
    EXPECT_EQ(world.ui.PointerTargetAt({600, 1080 - 500}), nullptr) << "backdrop swallows";
    EXPECT_EQ(world.ui.PointerTargetAt({550, 1080 - 350}), &ok.gameObject())
        << "a press on the caption goes to its button";
    world.Tap(0, {100, 100});
    EXPECT_EQ(counts.clicks, 1) << "outside the modal the lower canvas still works";
}

TEST(PointerRouting, TwoPointersHoldTwoButtonsAtOnce) {
    ui_test::UiWorld world;
    Canvas& hud = MakeCanvas("hud");
    Button& left = MakeButton("left", hud.gameObject(), {0, 0}, {200, 200});
    Button& nitro = MakeButton("nitro", hud.gameObject(), {1700, 0}, {200, 200});
    Counts l, n;
    l.Watch(left);
    n.Watch(nitro);

    world.Pointer(1, Phase::Down, {100, 100});
    // The second id makes this a separate press; both are held when the frame runs.
    world.Pointer(2, Phase::Down, {1800, 100});
    world.engine->RunFrame();
    EXPECT_TRUE(left.isPressed());
    EXPECT_TRUE(nitro.isPressed());
    EXPECT_EQ(l.downs + n.downs, 2);

    world.Pointer(1, Phase::Up, {100, 100});
    world.engine->RunFrame();
    EXPECT_FALSE(left.isPressed());
    EXPECT_TRUE(nitro.isPressed()) << "one finger lifting leaves the other's button held";
    EXPECT_EQ(n.ups, 0);
    world.Pointer(2, Phase::Up, {1800, 100});
    world.engine->RunFrame();
    EXPECT_EQ(n.ups, 1);
    EXPECT_EQ(world.ui.activePresses(), 0);
}

TEST(PointerRouting, ClickNeedsTheReleaseOverTheButtonItStartedOn) {
    struct Case {
        const char* name;
        Vec2 release;
        int clicksA, clicksB;
    };
    const Case cases[] = {
        {"released on the same button", {150, 150}, 1, 0},
        {"released on another button", {650, 150}, 0, 0},
        {"released over nothing", {1500, 900}, 0, 0},
    };
    for (const Case& c : cases) {
        ui_test::UiWorld world;
        Canvas& canvas = MakeCanvas("menu");
        Button& a = MakeButton("a", canvas.gameObject(), {100, 100}, {200, 200});
        Button& b = MakeButton("b", canvas.gameObject(), {600, 100}, {200, 200});
        Counts ca, cb;
        ca.Watch(a);
        cb.Watch(b);
        world.Pointer(0, Phase::Down, {150, 150});
        // The pointer leaves before the frame runs, yet ownership stays with a: button b, under
        // the pointer in the second row, must not take the press over.
        world.Pointer(0, Phase::Move, c.release);
        world.engine->RunFrame();
        EXPECT_TRUE(a.isPressed()) << c.name << ": a held press stays when the pointer leaves";
        world.Pointer(0, Phase::Up, c.release);
        world.engine->RunFrame();
        EXPECT_EQ(ca.clicks, c.clicksA) << c.name;
        EXPECT_EQ(cb.clicks, c.clicksB) << c.name;
        EXPECT_EQ(ca.ups, 1) << c.name << ": the press ends wherever it is released";
        EXPECT_EQ(cb.downs + cb.ups, 0) << c.name << ": the other button never saw the press";
    }
}

TEST(PointerRouting, RemoveAllThenAddGivesOneCallPerClickAndKeepsSceneListeners) {
    ui_test::UiWorld world;
    Canvas& canvas = MakeCanvas("levels");
    Button& level = MakeButton("level", canvas.gameObject(), {0, 0}, {200, 200});
    int sceneCalls = 0, codeCalls = 0;
    // Stands for a listener set up with the scene: RemoveAllListeners leaves it in place.
    level.onClick.AddPersistentListener([&] { ++sceneCalls; });
    // Without the removal the listeners would pile up, and four visits would give 1 + 2 + 3 + 4 =
    // 10 calls instead of 4.
    for (int visit = 1; visit <= 4; ++visit) {
        // What a panel does each time it is shown.
        level.onClick.RemoveAllListeners();
        level.onClick.AddListener([&] { ++codeCalls; });
        world.Tap(0, {100, 100});
        EXPECT_EQ(codeCalls, visit);
        EXPECT_EQ(sceneCalls, visit);
    }
    // Adds 100 so that a failed removal shows clearly: the last tap must bring the count to 5, not
    // 105.
    const ListenerId extra = level.onClick.AddListener([&] { codeCalls += 100; });
    level.onClick.RemoveListener(extra);
    world.Tap(0, {100, 100});
    EXPECT_EQ(codeCalls, 5);
}

TEST(PointerRouting, NonInteractableButtonNeitherPressesNorClicksButStillBlocks) {
    ui_test::UiWorld world;
    Canvas& canvas = MakeCanvas("menu");
    Counts under, locked;
    under.Watch(MakeButton("under", canvas.gameObject(), {0, 0}, {1920, 1080}));
    // Made after under in the same canvas, so it lies on top and the tap at (100, 100) reaches it
    // first.
    Button& b = MakeButton("locked", canvas.gameObject(), {0, 0}, {200, 200});
    locked.Watch(b);
    b.interactable = false;
    world.Tap(0, {100, 100});
    EXPECT_EQ(locked.clicks + locked.downs + locked.ups, 0);
    EXPECT_EQ(under.clicks, 0);
    EXPECT_EQ(b.targetGraphic->stateTint, b.disabledColor) << "disabled look";
}

struct Disappearance {
    const char* name;
    // Takes both objects so that a row can act on either; the lambdas capture nothing, which lets
    // them convert to a plain function pointer.
    void (*hide)(Button& button, Canvas& canvas);
};

TEST(PointerRouting, HidingOrDisablingAHeldElementReleasesItAtOnce) {
    const Disappearance cases[] = {
        {"canvas hidden", [](Button&, Canvas& c) { c.SetEnabled(false); }},
        {"object deactivated", [](Button& b, Canvas&) { b.gameObject().SetActive(false); }},
        {"button disabled", [](Button& b, Canvas&) { b.SetEnabled(false); }},
        {"made non-interactable", [](Button& b, Canvas&) { b.interactable = false; }},
    };
    for (const Disappearance& c : cases) {
        ui_test::UiWorld world;
        Canvas& canvas = MakeCanvas("hud");
        Button& brake = MakeButton("brake", canvas.gameObject(), {0, 0}, {200, 200});
        Counts counts;
        counts.Watch(brake);
        world.Pointer(3, Phase::Down, {100, 100});
        world.engine->RunFrame();
        ASSERT_EQ(counts.downs, 1) << c.name;

        c.hide(brake, canvas);
        // No pointer event arrives between the change and this frame, so the frame itself has to
        // notice that the button can no longer be held and end the press.
        world.engine->RunFrame();
        EXPECT_FALSE(brake.isPressed()) << c.name;
        EXPECT_EQ(counts.ups, 1) << c.name << ": hold listeners hear the release";
        EXPECT_EQ(world.ui.activePresses(), 0) << c.name;

        // The finger lifting later changes nothing and clicks nothing.
        world.Pointer(3, Phase::Up, {100, 100});
        world.engine->RunFrame();
        // Still 1: the press ended earlier, so this release has no owner to report to.
        EXPECT_EQ(counts.ups, 1) << c.name;
        EXPECT_EQ(counts.clicks, 0) << c.name;
    }
}

TEST(PointerRouting, AHiddenCanvasStopsInputWithinTheSameFrame) {
    ui_test::UiWorld world;
    // Made before game, so it is the sort order, not the order of creation, that puts it on top.
    Canvas& pause = MakeCanvas("pause", 1);
    Canvas& game = MakeCanvas("game", 0);
    Counts resume, steer;
    Button& resumeButton = MakeButton("resume", pause.gameObject(), {0, 0}, {400, 400});
    resume.Watch(resumeButton);
    steer.Watch(MakeButton("steer", game.gameObject(), {0, 0}, {400, 400}));
    // Hides the canvas in the middle of handling input, so the next event of the same frame must
    // be matched against the changed scene.
    resumeButton.onClick.AddListener([&] { pause.SetEnabled(false); });
    // Two taps in one frame: the first hides the pause panel, the second lands below it.
    world.Pointer(0, Phase::Down, {100, 100});
    world.Pointer(0, Phase::Up, {100, 100});
    world.Pointer(1, Phase::Down, {100, 100});
    world.engine->RunFrame();
    EXPECT_EQ(resume.clicks, 1);
    EXPECT_EQ(steer.downs, 1);
}

TEST(SliderInput, ValueChangesByCodeAndByDragRaiseTheEvent) {
    ui_test::UiWorld world;
    Canvas& canvas = MakeCanvas("options");
    GameObject& o = ui_test::MakeElement("music", canvas.gameObject(), {100, 100}, {1000, 50});
    // The slider has no fill or handle in this test, so this graphic is what the pointer can hit.
    o.AddComponent<Image>();
    auto& slider = o.AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    slider.SetValue(4);
    slider.SetValue(4);   // no change, no event
    slider.SetValue(25);  // clamped to the range
    slider.SetValueWithoutNotify(1);
    // Only two of the four calls report: 4, and 25 as 10.
    EXPECT_EQ(seen, (std::vector<float>{4, 10}));
    EXPECT_FLOAT_EQ(slider.value(), 1);

    seen.clear();
    // The track spans x 100 to 1100 for values 0 to 10, so 600 gives 5, 850 gives 7.5, and 2000 is
    // past the end and gives 10.
    world.Pointer(0, Phase::Down, {100 + 500, 120});
    world.Pointer(0, Phase::Move, {100 + 750, 300});  // dragging off the track still follows
    world.Pointer(0, Phase::Move, {2000, 120});
    world.Pointer(0, Phase::Up, {2000, 120});
    world.engine->RunFrame();
    // The down and two moves make three events; the release at the same point changes nothing.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 5, 1e-4);
    EXPECT_NEAR(seen[1], 7.5, 1e-4);
    EXPECT_NEAR(seen[2], 10, 1e-4);

    slider.wholeNumbers = true;
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.value(), 3);
}

TEST(SliderInput, FillAndHandleFollowTheValue) {
    ui_test::UiWorld world;
    Canvas& canvas = MakeCanvas("options");
    GameObject& o = ui_test::MakeElement("sfx", canvas.gameObject(), {0, 0}, {800, 40});
    auto& fill = CreateObject("fill", &o).AddComponent<RectTransform>();
    // With no extra size the fill ends exactly at its anchor, a quarter of 800 = 200.
    fill.sizeDelta = Vec2{0.0f};
    auto& handle = CreateObject("handle", &o).AddComponent<RectTransform>();
    // 40 wide and centred on the value, so it spans 180 to 220 and its centre is what matches the
    // fill's edge.
    handle.sizeDelta = {40, 0};
    auto& slider = o.AddComponent<Slider>();
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    slider.SetValue(0.25f);
    // rect() is read right after, so a layout pass has to come first.
    world.ui.Layout();
    EXPECT_FLOAT_EQ(fill.rect().max.x, 200);
    EXPECT_FLOAT_EQ(handle.rect().center().x, 200);
}

}  // namespace
