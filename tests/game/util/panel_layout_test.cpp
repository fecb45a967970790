// The menus' panel helpers: content that is active exactly while its canvas
// shows, and a grid of cards that picks its columns for the screen.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/ui_kit.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/util/active_while_shown.hpp"
#include "game/util/fit_grid.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace engine;
using game::FitGrid;

// Checks two menu helpers on a live test engine: the fixture adds a UiSystem that does not draw
// and sets the screen to 1920 by 1080, and each test then builds its own canvas. A test fills in
// the helper's public fields, runs frames so the helper can act, and reads the outcome from the
// objects it controls. Activation is counted through the enable hook, while the grid is judged by
// its cells' anchored positions and scale.
class EnableCounter : public Component {
  public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

class PanelLayoutTest : public ::testing::Test {
  protected:
    PanelLayoutTest()
        : ui(e->AddService(std::make_unique<UiSystem>(UiSystem::Options{.draw = false}))) {
        ui.SetScreenSize({1920.0f, 1080.0f});
    }
    // Must stay declared before ui: members are initialised in declaration order, and ui binds to
    // what this engine's AddService returns.
    testing_support::TestEngine e;
    UiSystem& ui;
};

TEST_F(PanelLayoutTest, ContentIsActiveWhileItsCanvasShowsAndEnablesAgainEachShowing) {
    Canvas& canvas = UiKit::CreateCanvas("Panel");
    canvas.SetEnabled(false);
    GameObject& content = UiKit::Element("Content", canvas.gameObject(), UiPlace::Fill());
    auto& counter = content.AddComponent<EnableCounter>();
    auto& follow = canvas.gameObject().AddComponent<game::ActiveWhileShown>();
    follow.canvas = &canvas;
    follow.content = &content;
    e->RunFrame();
    EXPECT_FALSE(content.activeSelf());
    // Enables from setting up are left out by counting from here, so the third showing must read
    // exactly atStart + 3; an extra toggle in any round fails.
    const int atStart = counter.enables;
    for (int showing = 1; showing <= 3; ++showing) {
        canvas.SetEnabled(true);
        e->RunFrame();
        EXPECT_TRUE(content.activeSelf());
        EXPECT_EQ(counter.enables, atStart + showing);
        canvas.SetEnabled(false);
        e->RunFrame();
        EXPECT_FALSE(content.activeSelf());
    }
}

// Fifteen cells fill whole rows with either choice, three rows of five or five of three, so the
// first and last cells sit in opposite corners.
TEST_F(PanelLayoutTest, TheGridTakesTheColumnsThatFitTheCellsLargest) {
    Canvas& canvas = UiKit::CreateCanvas("Panel");
    GameObject& area = UiKit::Element("Grid", canvas.gameObject(), UiPlace::Fill());
    auto& grid = area.AddComponent<FitGrid>();
    grid.cellSize = Vec2{200.0f};
    grid.gap = Vec2{40.0f};
    // Columns cost n x 200 + (n - 1) x 40 in width: 1160 for five and 680 for three. In the 600 by
    // 400 area five columns allow a scale of 600 / 1160, about 0.52, while three need five rows,
    // 1160 high, and allow only 400 / 1160, about 0.34; five therefore wins.
    grid.columnChoices = {5, 3};
    for (int i = 0; i < 15; ++i) UiKit::Element("Cell", area, UiPlace::At({0, 0}, {10, 10}));
    // Counts distinct x values, so cells of one column must share exactly the same float.
    auto columns = [&] {
        std::set<float> xs;
        for (Transform* cell : area.transform().children())
            xs.insert(cell->gameObject().GetComponent<RectTransform>()->anchoredPosition.x);
        return xs.size();
    };
    auto scale = [&] { return area.transform().GetChild(0).localScale().x; };
    const struct {
        Vec2 screen;
        Vec2 area;  // the grid's own size; zero: the whole screen
        size_t columns;
        float scale;
    } kCases[] = {
        {{1920, 1080}, {0, 0}, 5, 1.0f},
        {{1080, 1920}, {0, 0}, 3, 1.0f},                  // five across would need 1160 of 1080
        {{1920, 1080}, {600, 400}, 5, 600.0f / 1160.0f},  // too small for either: shrunk
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.columns);
        ui.SetScreenSize(c.screen);
        auto& rect = *area.GetComponent<RectTransform>();
        if (c.area.x > 0) {
            rect.Pin({0.5f, 0.5f}, c.area);
        } else {
            rect.Stretch();
        }
        e->RunFrame();
        e->RunFrame();
        EXPECT_EQ(columns(), c.columns);
        EXPECT_NEAR(scale(), c.scale, 1e-4f);
        // Centred: the first and last columns mirror each other.
        const Vec2 first = area.transform()
                               .GetChild(0)
                               .gameObject()
                               .GetComponent<RectTransform>()
                               ->anchoredPosition;
        const Vec2 last = area.transform()
                              .GetChild(14)
                              .gameObject()
                              .GetComponent<RectTransform>()
                              ->anchoredPosition;
        EXPECT_NEAR(first.x, -last.x, 1e-3f);
        EXPECT_NEAR(first.y, -last.y, 1e-3f);
    }
}

TEST_F(PanelLayoutTest, FewerCellsThanColumnsAndAShortLastRowSitCentred) {
    Canvas& canvas = UiKit::CreateCanvas("Panel");
    // The pitch is 300 + 20. A full row of four starts at -1.5 x 320 = -480 and a row of two at
    // -0.5 x 320 = -160, so in the six-cell case the second row repeats the middle two positions.
    const struct {
        int cells;
        std::vector<float> x;  // pitch 320
    } kCases[] = {
        {3, {-320, 0, 320}},  // one row of three, not three of four
        {1, {0}},
        {6, {-480, -160, 160, 480, -160, 160}},  // the two left over, under the middle
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.cells);
        GameObject& area = UiKit::Element("Grid", canvas.gameObject(), UiPlace::Fill());
        for (int i = 0; i < c.cells; ++i)
            UiKit::Element("Cell", area, UiPlace::At({0, 0}, {10, 10}));
        auto& grid = area.AddComponent<FitGrid>();
        grid.cellSize = Vec2{300.0f, 200.0f};
        grid.gap = Vec2{20.0f};
        grid.columnChoices = {4};
        grid.SetEnabled(false);
        grid.SetEnabled(true);  // arranges again with these fields
        e->RunFrame();
        ASSERT_EQ(area.transform().childCount(), c.cells);
        for (int i = 0; i < c.cells; ++i) {
            const float x = area.transform()
                                .GetChild(i)
                                .gameObject()
                                .GetComponent<RectTransform>()
                                ->anchoredPosition.x;
            EXPECT_NEAR(x, c.x[static_cast<size_t>(i)], 1e-3f) << i;
        }
        // The canvas is shared between cases, so a finished grid is switched off before the next
        // is added.
        area.SetActive(false);
    }
}

}  // namespace
