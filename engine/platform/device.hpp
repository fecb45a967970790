#pragma once
// Facts about the device the game branches on, and the few requests it makes
// of it. Every fact can be overridden from the command line so each device
// class can be tried on a desktop.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

enum class RuntimePlatform { Android, Desktop };

struct Resolution {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    int refreshRate = 60;
};

// Command-line overrides; an empty value means "ask the machine".
struct DeviceOverrides {
    std::optional<RuntimePlatform> platform;
    std::optional<int> systemMemoryMb;
    std::optional<bool> networkReachable;
    std::optional<float> dpi;
    std::optional<UiInsets> safeArea;  // screen pixels
    bool openUrls = true;              // headless runs record URLs instead of opening a browser
};

class Device {
  public:
    static constexpr int kNeverSleep = -1;

    explicit Device(const DeviceOverrides& overrides = {});
    // The Device service of the current engine.
    static Device& Current();

    RuntimePlatform platform() const { return platform_; }
    bool isAndroid() const { return platform_ == RuntimePlatform::Android; }
    int systemMemoryMb() const { return systemMemoryMb_; }
    bool networkReachable() const { return networkReachable_; }
    float dpi() const { return dpi_; }

    // The screen (the window on a desktop), set by the window once it exists.
    // A dpi from the command line stays whatever the display reports; 0 means unknown.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height, float dpi);

    // The screen's edges that a cutout, rounded corners or a home bar make
    // unusable, in screen pixels. The window reports what the system tells;
    // an emulated one from the command line wins.
    const UiInsets& safeArea() const { return safeAreaOverride_ ? *safeAreaOverride_ : safeArea_; }
    bool safeAreaEmulated() const { return safeAreaOverride_.has_value(); }
    void SetReportedSafeArea(const UiInsets& insets) { safeArea_ = insets; }

    // A resolution request sets the render resolution; the renderer reads it
    // each frame. On a desktop the window stays as the player has it: the
    // request is drawn inside it, and when the window is resized later the
    // render resolution keeps the share of it that was asked for. On Android
    // the request also sizes the screen (the window, on a desktop that plays
    // Android): windowRequest() hands it to the window once.
    void SetResolution(const Resolution& resolution);
    const std::optional<Resolution>& requestedResolution() const { return resolution_; }
    std::optional<Resolution> TakeWindowRequest() { return std::exchange(windowRequest_, {}); }

    // Seconds of no input before the screen may sleep; kNeverSleep keeps it awake.
    int sleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }
    // -1 means the platform default (vsync on a desktop).
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Quality levels 0 low, 1 medium, 2 high; the renderer reads it each frame.
    int qualityLevel() const { return qualityLevel_; }
    void SetQualityLevel(int level);

    std::string appVersion() const;
    std::string appIdentifier() const;

    // Opens an http or https address in the system browser; anything else is
    // refused. Returns whether it was handed over.
    bool OpenURL(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  private:
    RuntimePlatform platform_;
    int systemMemoryMb_;
    bool networkReachable_;
    float dpi_;
    bool dpiOverridden_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    UiInsets safeArea_;
    std::optional<UiInsets> safeAreaOverride_;
    std::optional<Resolution> resolution_;
    Vec2 requestShare_{1.0f};  // of the screen, on a desktop
    std::optional<Resolution> windowRequest_;
    int sleepTimeout_ = 0;
    int targetFrameRate_ = -1;
    int qualityLevel_ = 2;
    bool openUrls_;
    std::vector<std::string> openedUrls_;
};

// True for a well-formed http:// or https:// address with a host and no
// characters that could change how it is passed on.
bool IsSafeWebUrl(const std::string& url);

}  // namespace engine
