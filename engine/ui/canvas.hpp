#pragma once
// A layer of the interface, drawn above the 3D scene. Enabling and disabling
// the component shows and hides the layer (and stops its input) while its
// object stays active. Root canvases draw in ascending sort order; a canvas
// inside another draws in its place in the hierarchy and hides its subtree
// when disabled.
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

class Canvas : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    int sortOrder = 0;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    // The screen size the layout is designed for, in layout units.
    Vec2 referenceResolution{1920.0f, 1080.0f};
    // 0 follows the screen's width, 1 its height, between blends them in log space,
    // so a landscape layout also holds in portrait.
    float matchWidthOrHeight = 0.5f;
    // Layout units to pixels under ConstantPixelSize.
    float constantScale = 1.0f;

    // Layout units to framebuffer pixels for a screen of the given size.
    float ScaleFactorFor(Vec2 screenPixels) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Creation order, the tie-break between canvases of equal sort order.
    uint64_t sequence() const { return sequence_; }
    // Every enabled canvas on an active object, in any engine.
    static const std::vector<Canvas*>& Enabled() { return enabled_; }

  private:
    static inline std::vector<Canvas*> enabled_;
    static inline uint64_t nextSequence_ = 0;
    uint64_t sequence_ = 0;
};

}  // namespace engine
