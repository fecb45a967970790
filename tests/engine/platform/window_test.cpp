// The window's side of a frame: screenshots, platform events reaching the
// engine and the input system.
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/gl_api.hpp"
#include "engine/render/render_fixture.hpp"

namespace render_test {
namespace {

// Events pushed by a test wait in SDL's queue until the engine runs a frame, so each test calls
// RunFrame or RunFrames before it looks at the result.
class WindowTest : public RenderFixture {
  protected:
    void SetUp() override {
        // The base set-up has to come first, because the input system is built on its engine. The
        // engine owns that system; input_ only points to it.
        RenderFixture::SetUp();
        input_ = &engine->AddService(std::make_unique<InputSystem>(*engine));
        AddCamera();
    }
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    testing_support::TempDir dir_;
    InputSystem* input_ = nullptr;
};

TEST_F(WindowTest, ScreenshotIsWrittenAtTheRequestedTime) {
    const std::string path = dir_.File("shot.png");
    window_->RequestScreenshot(path, 0.5);
    // 29 frames are 0.483 s, just short of the requested 0.5 s.
    engine->RunFrames(29);
    EXPECT_FALSE(std::filesystem::exists(path));
    engine->RunFrame();  // 30 frames of 1/60 s: half a second
    EXPECT_TRUE(window_->screenshotWritten());
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST_F(WindowTest, ScreenshotWithoutATimeIsTheLastFrameAtShutdown) {
    const std::string path = dir_.File("exit.png");
    // With no time given, the picture is only written by Shutdown, so no number of frames makes
    // the file appear.
    window_->RequestScreenshot(path, std::nullopt);
    engine->RunFrames(3);
    EXPECT_FALSE(std::filesystem::exists(path));
    window_->Shutdown();
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(WindowTest, AnAndroidResolutionRequestSizesTheWindowAndNeverSleepingHoldsTheScreenSaver) {
    Device& device = engine->AddService(
        std::make_unique<Device>(DeviceOverrides{.platform = RuntimePlatform::Android}));
    device.SetResolution({kWidth / 2, kHeight / 2, false, 60});
    device.SetSleepTimeout(Device::kNeverSleep);
    // The window picks up the device's size request and sleep setting during a frame, not when
    // they are set.
    engine->RunFrame();
    EXPECT_EQ(window_->drawableWidth(), kWidth / 2);
    EXPECT_EQ(window_->drawableHeight(), kHeight / 2);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    // Any finite timeout gives the screen saver back on the next frame.
    device.SetSleepTimeout(30);
    engine->RunFrame();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(WindowTest, ClosingTheWindowAsksTheEngineToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    engine->RunFrame();
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(WindowTest, KeysAndFingersFromSdlReachTheInputSystem) {
    // The braces zero the event, so fields the test does not set hold no leftovers.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_D;
    Push(key);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.scancode = SDL_SCANCODE_AC_BACK;  // Android's back key
    Push(back);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;  // SDL measures from the top
    Push(finger);
    engine->RunFrame();
    EXPECT_TRUE(Input::GetKey(Key::D));
    EXPECT_GT(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).id, 0);  // SDL's finger id becomes a small pointer id
    // The engine measures touches in pixels from the bottom, so SDL's 0.25 from the top becomes 1
    // - 0.25 = 0.75 of the height.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(kWidth * 0.25f, kHeight * 0.75f));
}

TEST_F(WindowTest, FocusLossReachesTheEngine) {
    // No key-up is ever sent for this key, so only the loss of focus can release it.
    input_->PressKey(Key::A);
    engine->RunFrame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    engine->RunFrames(2);
    EXPECT_FALSE(Input::GetKey(Key::A));
}

// Resident memory of this process in MB, from /proc.
double ResidentMb() {
    // The first two fields are total and resident size, both in pages. If the file cannot be read
    // the result is 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    // Decimal megabytes: 25,000 pages of 4,096 bytes are 102.4 MB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1.0e6;
}

// The offscreen surface's swap does nothing; a driver that is never told to
// flush queues every frame's commands and the process grows without end.
TEST_F(WindowTest, OffscreenMemoryStaysFlatOverManyFrames) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer holds freed memory in quarantine";
#endif
    AddLight();
    const auto material = Material::Create(Shader::Lit, Color(0.8f, 0.3f, 0.2f, 1.0f));
    // A grid of 20 by 20 boxes, staggered in depth so that there is plenty to draw each frame. Box
    // 47 is column 7, row 2: x = -3, y = -4, z = 12 + 5 = 17.
    for (int i = 0; i < 400; ++i) {
        AddBox(DVec3((i % 20) - 10.0, (i / 20) * 0.5 - 5.0, 12.0 + (i % 7)), material);
    }
    engine->RunFrames(60);  // warm-up: shaders, buffers, the allocator's pools
    // Measured after the warm-up, so that one-time allocations do not count as growth.
    const double before = ResidentMb();
    engine->RunFrames(600);
    // 8 MB over 600 frames allows about 13 KB a frame, room for noise but not for queued commands
    // piling up.
    EXPECT_LT(ResidentMb() - before, 8.0) << "resident memory grew from " << before << " MB";
}

// The first picture is the window's own, shown before the renderer or any
// scene exists: a new window reads back its first frame colour at once.
TEST(WindowFirstFrame, ANewWindowShowsItsFirstFrameColourBeforeAnythingIsDrawn) {
    testing_support::TestEngine engine;
    WindowSettings settings = OffscreenWindow(64, 48);
    settings.firstFrameColor = {1.0f, 0.5f, 0.0f};
    std::string error;
    const std::unique_ptr<Window> window = Window::Create(*engine, settings, &error);
    ASSERT_TRUE(window) << error;
    ASSERT_TRUE(window->firstFrameSeconds().has_value());
    EXPECT_GT(*window->firstFrameSeconds(), 0.0);
    uint8_t pixel[4] = {};
    glReadPixels(32, 24, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_NEAR(pixel[1], 128, 1);
    EXPECT_EQ(pixel[2], 0);
}

}  // namespace
}  // namespace render_test
