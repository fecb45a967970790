// The display a launch sets up: a headless run draws nothing unless it is
// asked for pictures, and then gets an offscreen window and its renderer.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_system.hpp"

namespace {

// The two launches differ only in offscreenWindow, so each difference in what exists afterwards
// comes from that one option.
TEST(LaunchServices, AHeadlessLaunchHasAWindowAndRendererOnlyForPictures) {
    const struct {
        const char* what;
        bool offscreenWindow;
        bool display;
    } cases[] = {
        {"headless", false, false},
        {"headless, for pictures", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case keeps one launch's services out of the next.
        engine::Engine engine(std::make_unique<engine::FixedClock>(1.0 / 60.0));
        engine::Log::SetMinimumLevel(engine::Log::Level::Error);
        engine::LaunchOptions o;
        o.headless = true;
        o.profileInMemory = true;
        o.offscreenWindow = c.offscreenWindow;
        o.windowWidth = 320;
        o.windowHeight = 200;
        ASSERT_TRUE(engine::AddEngineServices(engine, o));
        // FindService returns null for a service that was not added, which is the expected result
        // of the plain headless case and the reason for the guard below.
        engine::Window* window = engine.FindService<engine::Window>();
        EXPECT_EQ(window != nullptr, c.display);
        EXPECT_EQ(engine.FindService<engine::Renderer>() != nullptr, c.display);
        if (window) {
            EXPECT_TRUE(window->offscreen());
            EXPECT_EQ(window->drawableWidth(), 320);
        }
        engine.RunFrame();
        // The UI system is there in both cases and must get through a frame without a renderer;
        // only its drawing is switched off.
        EXPECT_EQ(engine.Service<engine::UiSystem>().drawing(), c.display);
    }
}

}  // namespace
