#pragma once
// The interface service. Create it after the window (which makes the GL
// context current) so it draws after the 3D scene:
//   engine.AddService(std::make_unique<engine::UiSystem>());
// Each frame it routes the pointer events fed in since the last frame
// (BeginFrame), draws the canvases (Render) and the OnGUI labels (AfterGUI).
// Without a current GL context it lays out and routes but draws nothing.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/subsystem.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/pointer_router.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_batch.hpp"
#include "engine/ui/ui_layout.hpp"

namespace engine {

namespace ui {
class UiRenderer;
}

class UiSystem : public Subsystem {
  public:
    struct Options {
        bool draw = true;  // false for headless runs: no GL calls at all
        // The process's only interface: the atlas's texels go once the driver
        // has them (another interface would make them again).
        bool releaseAtlasTexels = false;
    };
    UiSystem();
    explicit UiSystem(Options options);
    ~UiSystem() override;

    // The service of the current engine, or null.
    static UiSystem* Find();

    // Framebuffer pixels. When the source is set it is asked at the start of each frame.
    void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
    Vec2 screenSize() const { return screen_; }
    std::function<Vec2()> screenSizeSource;
    // The screen's edges kept clear of the interface, in framebuffer pixels.
    void SetSafeArea(const UiInsets& insets) { safeArea_ = insets; }
    const UiInsets& safeArea() const { return safeArea_; }
    // The part of the screen the interface is laid out in, framebuffer pixels, y up.
    UiRect SafeRect() const { return Inset({Vec2{0.0f}, screen_}, safeArea_); }
    // Larger text for readability (1 = as designed): every label grows by it as
    // far as its rectangle holds it.
    void SetTextScale(float scale) { textScale_ = std::max(scale, 1.0f); }
    float textScale() const { return textScale_; }
    // Draws the phone's corners, cutout and home bar over everything (an emulated safe area).
    void SetDeviceMask(bool shown) { deviceMask_ = shown; }

    // The pointer entry point: queued, then routed at the start of the next frame.
    void SubmitPointer(const UiPointerEvent& event) { pending_.push_back(event); }

    // Lays out every shown canvas now (each frame does this too).
    const UiLayout& Layout();
    // The element a press at this point (top-left origin pixels) would go to, or null.
    GameObject* PointerTargetAt(Vec2 topLeftPixels);
    // Builds the canvases' batch for this frame without drawing it.
    const UiBatch& BuildCanvasBatch();
    bool drawing() const { return renderer_ != nullptr; }
    // Draw calls made by the last Render and AfterGUI.
    int drawCalls() const { return drawCalls_; }
    int activePresses() const { return router_.pressCount(); }

    void BeginFrame() override;
    void Render() override;
    void AfterGUI() override;
    void SceneUnloading() override;

    // Used by GUI::Label.
    void QueueLabel(const GuiRect& rect, std::string_view text, const GuiStyle& style, int depth);

  private:
    struct QueuedLabel {
        GuiRect rect;
        std::string text;
        GuiStyle style;
        int depth;
        uint64_t order;
    };
    void RefreshScreenSize();
    Vec2 ToPixels(Vec2 topLeft) const { return {topLeft.x, screen_.y - topLeft.y}; }

    Engine* engine_;
    std::unique_ptr<ui::UiRenderer> renderer_;
    Vec2 screen_{1280.0f, 720.0f};
    UiInsets safeArea_;
    float textScale_ = 1.0f;
    bool deviceMask_ = false;
    UiLayout layout_;
    PointerRouter router_;
    std::vector<UiPointerEvent> pending_;
    UiBatch batch_;
    std::vector<QueuedLabel> labels_;
    std::vector<ui::TextLayout> labelLayouts_;
    int drawCalls_ = 0;
    uint64_t labelOrder_ = 0;
};

}  // namespace engine
