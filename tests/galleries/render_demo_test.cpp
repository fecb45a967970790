// The renderer's orbit scene: sky, floor, shapes and effects all on screen.
#include "galleries/render_demo.hpp"

#include "engine/render/render_fixture.hpp"

namespace render_test {
namespace {

TEST_F(RenderFixture, DemoSceneShowsShapesEffectsAndSky) {
    galleries::RegisterRenderDemo(*engine, 0);
    engine->LoadSceneNow(0);
    engine->RunFrames(30);
    const FrameImage frame = Frame();
    // Sky at the top, floor at the bottom, something in between.
    EXPECT_FALSE(Near(frame.Pixel(kWidth / 2, kHeight - 2), frame.Pixel(kWidth / 2, 2), 0.05f));
    EXPECT_GT(renderer_->stats().particles, 10);
    EXPECT_GT(renderer_->stats().instances, 12);
    EXPECT_LE(renderer_->stats().drawCalls, 20);
}

}  // namespace
}  // namespace render_test
