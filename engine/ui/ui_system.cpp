/*
 * Collects pointer events and labels as they arrive and, once a frame, turns them into routed
 * input and drawn batches. BeginFrame routes the queued events, Render draws the canvases, and
 * AfterGUI draws the labels and device mask on top. The two drawing steps share batch_, each
 * clearing it first, and add to one draw-call count. Without a renderer the same work is done up
 * to the draw itself.
 */
#include "engine/ui/ui_system.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/device_mask.hpp"
#include "engine/ui/ui_atlas.hpp"
#include "engine/ui/ui_renderer.hpp"

namespace engine {

UiSystem::UiSystem() : UiSystem(Options{}) {}

// The router gets its layout through a callback, so each time it asks, the canvases are laid out
// afresh for the current screen.
UiSystem::UiSystem(Options options)
    : engine_(&Engine::Current()), router_([this]() -> const UiLayout& { return Layout(); }) {
    // Fonts and icons are made now, not on the first frame that needs them.
    ui::SharedUiAtlas();
    if (!options.draw) return;
    if (!SDL_GL_GetCurrentContext()) {
        Log::Warn("ui: no GL context is current; the interface is laid out but not drawn");
        return;
    }
    renderer_ = std::make_unique<ui::UiRenderer>(ui::SharedUiAtlasForUpload());
    // A renderer that failed to build is dropped, so drawing() reports false.
    if (!renderer_->ok()) renderer_.reset();
    // Must follow the renderer's construction, which uploads from these texels.
    if (options.releaseAtlasTexels) ui::ReleaseSharedUiAtlasTexels();
}

UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindService<UiSystem>() : nullptr;
}

void UiSystem::RefreshScreenSize() {
    if (screenSizeSource) screen_ = screenSizeSource();
}

const UiLayout& UiSystem::Layout() {
    // Rebuilds the one shared layout_, so a later call overwrites what an earlier reference shows.
    layout_.Build(*engine_, screen_, safeArea_);
    return layout_;
}

GameObject* UiSystem::PointerTargetAt(Vec2 topLeftPixels) {
    return router_.TargetAt(ToPixels(topLeftPixels));
}

void UiSystem::BeginFrame() {
    // Comes first because ToPixels flips y with the screen height.
    RefreshScreenSize();
    router_.DropUnreachable();
    // Swap first: a handler may feed new events, which wait for the next frame.
    std::vector<UiPointerEvent> events;
    events.swap(pending_);
    for (const UiPointerEvent& e : events)
        router_.Route(e.pointerId, e.phase, ToPixels(e.position));
}

const UiBatch& UiSystem::BuildCanvasBatch() {
    Layout();
    batch_.Clear();
    for (const UiLayout::Element& e : layout_.elements()) {
        if (e.alpha <= 0.0f) continue;
        // Marks where this element's vertices begin, so ApplyLook leaves those of earlier elements
        // alone.
        const size_t first = batch_.vertices().size();
        e.graphic->Populate(batch_, e.where);
        if (e.alpha < 1.0f || e.shiftPixels != Vec2{0.0f})
            batch_.ApplyLook(first, e.alpha, e.shiftPixels);
    }
    return batch_;
}

void UiSystem::Render() {
    // Reset only here; AfterGUI adds to the count.
    drawCalls_ = 0;
    BuildCanvasBatch();
    if (renderer_) {
        drawCalls_ +=
            renderer_->Draw(batch_, static_cast<int>(screen_.x), static_cast<int>(screen_.y));
    }
}

void UiSystem::QueueLabel(const GuiRect& rect, std::string_view text, const GuiStyle& style,
                          int depth) {
    labels_.push_back({rect, std::string(text), style, depth, labelOrder_++});
}

void UiSystem::AfterGUI() {
    if (labels_.empty() && !deviceMask_) return;
    // Deeper labels first, so shallower ones land on top; ties keep call order.
    std::sort(labels_.begin(), labels_.end(), [](const QueuedLabel& a, const QueuedLabel& b) {
        // The order number is unique, which makes the result definite although std::sort is not
        // stable.
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    batch_.Clear();
    // Grows but never shrinks, so the layout objects are reused from frame to frame.
    labelLayouts_.resize(std::max(labelLayouts_.size(), labels_.size()));
    const UiMapping identity;
    for (size_t i = 0; i < labels_.size(); ++i) {
        const QueuedLabel& l = labels_[i];
        const Vec2 size{l.rect.width, l.rect.height};
        ui::TextLayout& layout = labelLayouts_[i];
        layout.Compute(l.text, l.style.settings, size,
                       ui::SharedUiAtlas().font(l.style.settings.font));
        // From a top-left origin to y up: on a 720 high screen, y = 10 and height 30 put the
        // bottom edge at 680.
        const Vec2 min{l.rect.x, screen_.y - l.rect.y - l.rect.height};
        if (l.style.shadowColor.a > 0.0f) {
            // One pixel right and one down, added before the text so that the text covers it.
            AddGlyphs(batch_, layout, identity, min + Vec2{1.0f, -1.0f}, l.style.shadowColor);
        }
        AddGlyphs(batch_, layout, identity, min, l.style.color);
    }
    labels_.clear();
    // Added last to cover the labels, and drawn even when there are none.
    if (deviceMask_) AddDeviceMask(batch_, screen_, safeArea_);
    if (renderer_) {
        drawCalls_ +=
            renderer_->Draw(batch_, static_cast<int>(screen_.x), static_cast<int>(screen_.y));
    }
}

void UiSystem::SceneUnloading() {
    router_.CancelAll();
    // Events still queued were aimed at the scene that is going away.
    pending_.clear();
}

namespace {
// Shared by all labels and kept until the next SetDepth; each label copies it when queued.
int guiDepth = 0;
}

void GUI::SetDepth(int depth) {
    guiDepth = depth;
}

int GUI::depth() {
    return guiDepth;
}

void GUI::Label(const GuiRect& rect, std::string_view text) {
    Label(rect, text, GuiStyle{});
}

void GUI::Label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    // Without an interface service the label is silently dropped.
    if (UiSystem* ui = UiSystem::Find()) ui->QueueLabel(rect, text, style, guiDepth);
}

}  // namespace engine
