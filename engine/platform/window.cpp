#include "engine/platform/window.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/gl_api.hpp"
#include "engine/platform/gl_context.hpp"
#include "engine/platform/process_stats.hpp"

namespace engine {

std::unique_ptr<Window> Window::Create(Engine& engine, const WindowSettings& settings,
                                       std::string* error) {
    // When Open fails halfway, the destructor undoes the steps that had succeeded.
    std::unique_ptr<Window> window(new Window(engine, settings));
    if (!window->Open(error)) return nullptr;
    return window;
}

Window::Window(Engine& engine, const WindowSettings& settings)
    : engine_(engine), settings_(settings), fullscreen_(settings.fullscreen) {}

bool Window::Open(std::string* error) {
    if (settings_.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Touches arrive as finger events; SDL must not also make mouse clicks of them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = std::string("no video device: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    // SDL_VIDEODRIVER=offscreen in the environment chooses the driver too.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool chosen = settings_.offscreen || std::getenv("SDL_VIDEODRIVER") != nullptr;
    // With no display SDL's list ends on drivers that show nothing: the game would run unseen,
    // with no window to close it by.
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        *error =
            "no display: SDL found no X11, Wayland or KMSDRM display to open (set DISPLAY, "
            "or run with --headless)";
        return false;
    }
    settings_.offscreen = settings_.offscreen || driver == "offscreen";
    GlContext::RequestAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (settings_.offscreen) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings_.width, settings_.height, flags);
    if (!window_) {
        *error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    context_ = GlContext::Create(window_, settings_.vsync && !settings_.offscreen, error);
    if (!context_) return false;
    RefreshSize();
    PresentFirstFrame();
    // Controllers and sensors are looked for once the window shows something:
    // their device scan is no reason to keep the screen empty.
    // A machine without controller support still runs with keys and touch.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Info(std::string("no game controller support: ") + SDL_GetError());
    }
    // A phone's accelerometer steers by tilt; it is read as a sensor, not as a joystick.
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
        Log::Info(std::string("no sensor support: ") + SDL_GetError());
    }
    return true;
}

void Window::PresentFirstFrame() {
    const Vec3& c = settings_.firstFrameColor;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth_, drawableHeight_);
    glClearColor(c.r, c.g, c.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window_);
    if (settings_.offscreen) glFinish();  // as Present: a pbuffer's swap does not finish it
    firstFrameSeconds_ = process::SecondsSinceStart();
}

Window::~Window() {
    // Teardown runs in reverse: the context needs its window, and the window needs the video
    // subsystem.
    context_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) {
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

const std::string& Window::rendererName() const {
    // Create hands out a window only after Open has made the context, so there is no null check.
    return context_->rendererName();
}

float Window::displayDpi() const {
    float diagonal = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0.0f;
    return diagonal;
}

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == fullscreen_) return;
    // This mode covers the desktop at its current resolution, so the display mode does not change.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warn(std::string("could not change full screen: ") + SDL_GetError());
        return;
    }
    // Stored only on success, so a later request for the same state is tried again instead of
    // returning early.
    fullscreen_ = fullscreen;
    RefreshSize();
}

void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    SDL_GetWindowSize(window_, &pointsWidth_, &pointsHeight_);
    // Only the size is news here, so the device gets its own dpi back; PlatformBridge passes on
    // the display's dpi each frame.
    if (Device* device = engine_.FindService<Device>()) {
        device->SetScreenSize(drawableWidth_, drawableHeight_, device->dpi());
    }
}

// --- Events ---

void Window::BeginFrame() {
    // Comes before the polling, so events that a resize puts in the queue at once are handled in
    // this same frame.
    ApplyDeviceRequests();
    if (InputSystem* input = engine_.FindService<InputSystem>())
        inputFeed_.OpenAccelerometer(*input);
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void Window::ApplyDeviceRequests() {
    Device* device = engine_.FindService<Device>();
    if (!device) return;
    // SDL can only allow or forbid the screen saver, so a timeout other than kNeverSleep just
    // allows it and the number of seconds is not used.
    if (device->sleepTimeout() != appliedSleepTimeout_) {
        appliedSleepTimeout_ = device->sleepTimeout();
        appliedSleepTimeout_ == Device::kNeverSleep ? SDL_DisableScreenSaver()
                                                    : SDL_EnableScreenSaver();
    }
    // Taking the request clears it, so one with a zero or negative size is dropped rather than
    // tried again next frame.
    const std::optional<Resolution> request = device->TakeWindowRequest();
    if (!request || request->width <= 0 || request->height <= 0) return;
    // Goes first because a change of mode refreshes the sizes that the conversion below divides
    // by.
    SetFullscreen(request->fullScreen);
    // On a window of 1280 points and 2560 pixels, a request for 1920 pixels becomes 1920 * 1280 /
    // 2560 = 960 points. The size checks keep the divisors above zero.
    if (!request->fullScreen && drawableWidth_ > 0 && drawableHeight_ > 0) {
        // The request is in pixels; the window is sized in points.
        SDL_SetWindowSize(window_, request->width * pointsWidth_ / drawableWidth_,
                          request->height * pointsHeight_ / drawableHeight_);
        // Read back at once, so the new size is known without waiting for the size event.
        RefreshSize();
    }
}

// Cases that return keep their event from the input. Those that break pass it on, so the
// screenshot key still counts as a key press.
void Window::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            engine_.RequestQuit();
            return;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e);
            return;
        // A phone sends the app to the background without a window event.
        case SDL_APP_WILLENTERBACKGROUND:
            engine_.SetFocus(false);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            engine_.SetFocus(true);
            return;
        case SDL_KEYDOWN:
            // Only a flag is set, because the frame is not drawn yet; Present takes the picture.
            // Skipping repeats gives one picture however long the key is held.
            if (settings_.screenshotKey && e.key.keysym.scancode == SDL_SCANCODE_F12 &&
                !e.key.repeat) {
                keyScreenshotPending_ = true;
            }
            break;
        default:
            break;
    }
    if (InputSystem* input = engine_.FindService<InputSystem>()) {
        // Both sizes go along because SDL reports mouse positions in points while the game works
        // in pixels.
        const PixelMapping mapping{.windowPoints = Vec2(static_cast<float>(pointsWidth_),
                                                        static_cast<float>(pointsHeight_)),
                                   .drawablePixels = Vec2(static_cast<float>(drawableWidth_),
                                                          static_cast<float>(drawableHeight_))};
        inputFeed_.Feed(e, *input, mapping);
    }
}

void Window::HandleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine_.SetFocus(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // SDL sends this event for a resize by the user and for one made through its API.
            RefreshSize();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            engine_.RequestQuit();
            break;
        default:
            break;
    }
}

// --- Frames and screenshots ---

bool Window::ScreenshotDue() const {
    // False when no time was given, as that picture is written by Shutdown. The small margin lets
    // a clock that falls a hair short through: 0.9999999999 counts as 1.0.
    return screenshotPath_ && screenshotAt_ && !screenshotWritten_ &&
           engine_.time().unscaledTime + 1e-9 >= *screenshotAt_;
}

void Window::RequestScreenshot(std::string path, std::optional<double> atSeconds) {
    screenshotPath_ = std::move(path);
    screenshotAt_ = atSeconds;
    // A new request replaces the earlier one and can be written even if that one already was.
    screenshotWritten_ = false;
}

void Window::ReadFrame(FrameImage& into) const {
    into.width = drawableWidth_;
    into.height = drawableHeight_;
    // Four bytes a pixel, so 1280 by 720 takes 3,686,400. Widening before the multiplication keeps
    // a large size from overflowing int.
    into.rgba.resize(static_cast<size_t>(into.width) * static_cast<size_t>(into.height) * 4);
    // Framebuffer 0 is the window's own; the renderer may have left one of its targets bound for
    // reading.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Rows follow each other without padding, as the buffer's size assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL delivers the bottom row first, and the image keeps that order.
    glReadPixels(0, 0, into.width, into.height, GL_RGBA, GL_UNSIGNED_BYTE, into.rgba.data());
}

void Window::Present() {
    // The frame's contacts and updates are over: what they asked the motors for is felt now.
    if (InputSystem* input = engine_.FindService<InputSystem>()) {
        if (const auto pulse = input->vibration().TakePending()) inputFeed_.Vibrate(*pulse);
    }
    if (ScreenshotDue()) {
        FrameImage frame;
        ReadFrame(frame);
        screenshotWritten_ = WritePng(*screenshotPath_, frame);
        if (screenshotWritten_) Log::Info("wrote " + *screenshotPath_);
    }
    if (screenshotPath_ && !screenshotAt_ && !screenshotWritten_) ReadFrame(lastFrame_);
    if (captureNext_) {
        ReadFrame(captured_);
        captureNext_ = false;
    }
    if (keyScreenshotPending_) WriteKeyScreenshot();
    SDL_GL_SwapWindow(window_);
    // The offscreen driver's surface is a pbuffer, whose swap does nothing:
    // unless the frame is finished here the software driver queues every
    // frame's commands and the process grows by most of a megabyte a frame.
    // Finishing also makes a frame's time include its drawing, as a swap does.
    if (settings_.offscreen) glFinish();
}

void Window::WriteKeyScreenshot() {
    // Cleared before the attempt, so a write that fails is not repeated on the next frame.
    keyScreenshotPending_ = false;
    char name[64];
    const std::time_t now = std::time(nullptr);
    // The name has no folder, so the file goes to the current directory.
    std::strftime(name, sizeof name, "laneshift-%Y%m%d-%H%M%S.png", std::localtime(&now));
    FrameImage frame;
    ReadFrame(frame);
    if (WritePng(name, frame)) Log::Info(std::string("wrote ") + name);
}

void Window::Shutdown() {
    if (!screenshotPath_ || screenshotWritten_) return;
    // Without a set time the picture is the last frame presented. With one, getting here means
    // that no write has succeeded.
    if (!screenshotAt_) {
        screenshotWritten_ = WritePng(*screenshotPath_, lastFrame_);
    } else {
        Log::Warn("no screenshot: the run ended before " + std::to_string(*screenshotAt_) +
                  " s of game time");
    }
}

}  // namespace engine
