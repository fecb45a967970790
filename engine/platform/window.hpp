#pragma once
// The SDL window with its OpenGL ES 3.0 context: pumps platform events at the
// start of each frame (input, focus, resize, close), swaps at its end, and
// writes screenshots of the final frame. Headless runs that still want
// pictures use SDL's "offscreen" driver, which gives a real context with no
// display.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/subsystem.hpp"
#include "engine/input/sdl_input_feed.hpp"
#include "engine/render/frame_image.hpp"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;
class GlContext;

struct WindowSettings {
    std::string title = "Laneshift";
    int width = 1280;  // window points; the drawable may have more pixels on high-DPI screens
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    bool offscreen = false;      // no display: SDL's offscreen driver
    bool screenshotKey = false;  // F12 writes a screenshot (desktop builds)
    // Shown as soon as the context exists, before any program or scene is
    // made, so a launch puts a picture on screen without waiting for them.
    Vec3 firstFrameColor{0.0f, 0.0f, 0.0f};
};

class Window : public Subsystem {
  public:
    // Returns nullptr, with a one-line reason in `error`, when no window or no
    // OpenGL ES 3.0 context can be had; the application then exits with status 1.
    static std::unique_ptr<Window> Create(Engine& engine, const WindowSettings& settings,
                                          std::string* error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The surface the renderer presents to, in pixels.
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    bool offscreen() const { return settings_.offscreen; }
    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool fullscreen);
    const std::string& rendererName() const;
    // Dots per inch of the display the window is on; 0 when the system cannot tell.
    float displayDpi() const;
    // Seconds from the process's start to the window's first picture (the
    // first frame colour) being presented.
    std::optional<double> firstFrameSeconds() const { return firstFrameSeconds_; }

    // Writes the final frame to `path` at the first frame whose real game time
    // reaches `atSeconds`; with no time, the last frame before shutdown.
    void RequestScreenshot(std::string path, std::optional<double> atSeconds);
    bool screenshotWritten() const { return screenshotWritten_; }
    // Keeps a copy of the next presented frame in capturedFrame() (tests).
    void CaptureNextFrame() { captureNext_ = true; }
    const FrameImage& capturedFrame() const { return captured_; }

    // Phase 1: polls SDL events and feeds the InputSystem service, if any.
    void BeginFrame() override;
    // Phase 6, last: reads back a requested screenshot, then swaps.
    void Present() override;
    // Writes a screenshot that was asked for at exit.
    void Shutdown() override;

  private:
    Window(Engine& engine, const WindowSettings& settings);
    bool Open(std::string* error);
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void RefreshSize();
    void PresentFirstFrame();
    // What the device asks of the screen: a size and full screen (Android), never sleeping.
    void ApplyDeviceRequests();
    void ReadFrame(FrameImage& into) const;
    bool ScreenshotDue() const;
    void WriteKeyScreenshot();

    Engine& engine_;
    WindowSettings settings_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<GlContext> context_;
    SdlInputFeed inputFeed_;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    int pointsWidth_ = 0;
    int pointsHeight_ = 0;
    bool fullscreen_ = false;
    int appliedSleepTimeout_ = 0;
    std::optional<double> firstFrameSeconds_;

    std::optional<std::string> screenshotPath_;
    std::optional<double> screenshotAt_;
    bool screenshotWritten_ = false;
    bool keyScreenshotPending_ = false;
    bool captureNext_ = false;
    FrameImage captured_;
    FrameImage lastFrame_;  // kept each frame only while a screenshot at exit is pending
};

}  // namespace engine
