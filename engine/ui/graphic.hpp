#pragma once
// Base of the drawn elements (images, texts): a colour, whether the element
// catches pointers, and how it adds itself to the frame's batch.
#include "engine/core/component.hpp"
#include "engine/ui/ui_batch.hpp"

namespace engine {

// Where an element lands this frame.
struct UiDrawContext {
    UiRect rect;        // layout space of its canvas
    UiMapping mapping;  // layout space to framebuffer pixels
    UiRect pixels() const { return mapping.Apply(rect); }
    float pixelsPerUnit() const { return std::min(mapping.scale.x, mapping.scale.y); }
};

class Graphic : public Component {
  public:
    Color color{1.0f};
    // Whether pointers stop at this element (and reach the handler it belongs to).
    bool raycastTarget = true;

    // Set by a button or slider for its pressed and disabled looks; multiplies color.
    Color stateTint{1.0f};
    Color drawColor() const { return color * stateTint; }

    // Called while the frame's batch is built.
    virtual void Populate(UiBatch& batch, const UiDrawContext& where) = 0;
};

}  // namespace engine
