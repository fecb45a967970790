// A group's look: its opacity and shift reach everything drawn under it, nest,
// spare full-bleed backdrops the shift, and never move where pointers land.
#include "engine/ui/canvas_group.hpp"

#include <gtest/gtest.h>

#include "ui_scene.hpp"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeImage;

namespace {

// The first vertex of each element, in drawing order.
struct Drawn {
    uint32_t alphaByte;
    Vec2 corner;
};

std::vector<Drawn> DrawnElements(UiSystem& ui) {
    const UiBatch& batch = ui.BuildCanvasBatch();
    std::vector<Drawn> out;
    // Each plain image is one quad of four vertices.
    for (size_t i = 0; i + 3 < batch.vertices().size(); i += 4) {
        const UiVertex& v = batch.vertices()[i];
        out.push_back({v.color >> 24, v.position});
    }
    return out;
}

TEST(CanvasGroupLook, FadesAndShiftsItsSubtreeOnlyAndNestedGroupsCompound) {
    ui_test::UiWorld world;
    world.ui.SetScreenSize({3840, 2160});  // twice the reference: shifts are in layout units
    Canvas& canvas = MakeCanvas("menu");
    MakeImage("outside", canvas.gameObject(), {0, 0}, {100, 100});
    Image& panel = MakeImage("panel", canvas.gameObject(), {200, 200}, {800, 600});
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    group.shift = {0, -20};
    Image& inner = MakeImage("inner", panel.gameObject(), {10, 10}, {100, 100});
    auto& nested = inner.gameObject().AddComponent<CanvasGroup>();
    nested.alpha = 0.5f;
    nested.shift = {30, 0};
    Image& dim = MakeImage("dim", panel.gameObject(), {0, 0}, {10, 10});
    dim.GetComponent<RectTransform>()->fullBleed = true;

    const std::vector<Drawn> d = DrawnElements(world.ui);
    ASSERT_EQ(d.size(), 4u);
    const float margin = 1.0f;  // shapes grow by a pixel for their edge
    EXPECT_EQ(d[0].alphaByte, 255u) << "outside the group";
    EXPECT_EQ(d[0].corner, Vec2(-margin, -margin));
    EXPECT_EQ(d[1].alphaByte, 128u);
    EXPECT_EQ(d[1].corner, Vec2(400 - margin, 400 - 40 - margin)) << "shift x the canvas scale";
    EXPECT_EQ(d[2].alphaByte, 64u) << "nested alphas multiply";
    EXPECT_EQ(d[2].corner, Vec2(420 + 60 - margin, 420 - 40 - margin)) << "nested shifts add";
    EXPECT_EQ(d[3].alphaByte, 128u) << "a backdrop fades with its panel";
    EXPECT_EQ(d[3].corner, Vec2(400 - margin, 400 - margin)) << "but does not move";

    group.SetEnabled(false);
    EXPECT_EQ(DrawnElements(world.ui)[1].alphaByte, 255u) << "a disabled group has no look";
    group.SetEnabled(true);
    group.alpha = 0.0f;
    EXPECT_EQ(DrawnElements(world.ui).size(), 1u) << "clear elements are not drawn at all";
}

TEST(CanvasGroupLook, PointersMeetElementsWhereTheyAreLaidOutAndClearOnesStillTakeTaps) {
    ui_test::UiWorld world;
    Canvas& canvas = MakeCanvas("menu");
    Button& button = ui_test::MakeButton("ok", canvas.gameObject(), {500, 500}, {200, 100});
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
    group.shift = {0, -300};
    for (const float alpha : {0.0f, 0.4f, 1.0f}) {
        group.alpha = alpha;
        world.Tap(0, {600, 550});  // where it is laid out, not where it is drawn
        world.Tap(0, {600, 250});
    }
    EXPECT_EQ(clicks, 3);
}

}  // namespace
