// The interface gallery drawn through an offscreen GL ES 3.0 context. With
// LANESHIFT_UI_GALLERY_PNG set, the frame is written there as a PNG.
#include "galleries/ui_gallery.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/ui_kit.hpp"
#include "engine/ui/ui_scene.hpp"
#include "support/offscreen_gl.hpp"

namespace {

using namespace engine;

constexpr int kWidth = 1600;  // keeps the picture small yet readable
constexpr int kHeight = 900;
constexpr float kScale = kWidth / 1920.0f;

class UiGallery : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        world.ui.SetScreenSize({kWidth, kHeight});
    }
    void Build() {
        (*world.engine).RegisterScene(0, galleries::BuildUiGallery);
        (*world.engine).LoadSceneNow(0);
        world.ui.Layout();
    }
    // A point of an element's rectangle (0..1 across it) in pixels from the top left.
    Vec2 ScreenPoint(GameObject& o, Vec2 at) {
        const UiRect r = o.GetComponent<RectTransform>()->rect();
        const Vec2 p = r.min + r.size() * at;
        return {p.x * kScale, kHeight - p.y * kScale};
    }
    void Draw() {
        gl.Clear({0, 0, 0, 1});
        (*world.engine).RunFrame();
    }

    testing_support::OffscreenGl gl{kWidth, kHeight};
    ui_test::UiWorld world{UiSystem::Options{.draw = true}};
};

TEST_F(UiGallery, EveryWidgetAndIconIsDrawn) {
    Build();
    // Hold the "PRESSED" button so its look shows.
    GameObject* pressed = (*world.engine).Find("Pressed Button");
    ASSERT_NE(pressed, nullptr);
    world.ui.SubmitPointer({1, ScreenPoint(*pressed, {0.5f, 0.5f}), PointerPhase::Down});
    Draw();
    EXPECT_TRUE(pressed->GetComponent<Button>()->isPressed());
    EXPECT_LE(world.ui.drawCalls(),
              static_cast<int>(world.ui.BuildCanvasBatch().DrawRuns().size()) + 1)
        << "every canvas in one batch, a call for each stretch of shapes or of text, the OnGUI "
           "label in another";
    const char* out = std::getenv("LANESHIFT_UI_GALLERY_PNG");
    if (out && *out) {
        EXPECT_TRUE(gl.WritePng(out));
    }
    // The title's letters are white on the sky.
    int white = 0;
    for (int x = 560; x < 1040; ++x) {
        const Color c = gl.PixelAt(x, 70);
        if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++white;
    }
    EXPECT_GT(white, 40);
}

TEST_F(UiGallery, DrawsInTheKitsStyle) {
    const UiStyle green{.accent = {0.2f, 0.9f, 0.3f, 1.0f}, .accentDeep = {0.2f, 0.9f, 0.3f, 1.0f}};
    const UiKit::StyleScope look(green);
    Build();
    Draw();
    // The accent rule under a panel's heading.
    GameObject* rule = (*world.engine).Find("Rule");
    ASSERT_NE(rule, nullptr);
    const Vec2 p = ScreenPoint(*rule, {0.5f, 0.5f});
    const Color face = gl.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_NEAR(face.r, green.accent.r, 0.05f);
    EXPECT_NEAR(face.g, green.accent.g, 0.05f);
}

}  // namespace
