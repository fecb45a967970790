#pragma once
// Lays an interface rectangle out as a fraction of its parent from its centre
// and size, so the panel keeps its share of the screen at every resolution.
#include "engine/core/component.hpp"

namespace engine {
class RectTransform;
}

namespace game {

class SetAnchors : public engine::Component {
  public:
    engine::RectTransform* panelRectTransform = nullptr;
    float horizontalSize = 0.5f;  // width, fraction of the parent
    float verticalSize = 1.0f;    // height, fraction of the parent
    float X = 0.5f;               // centre, 0 left .. 1 right
    float Y = 0.5f;               // centre, 0 bottom .. 1 top

    void OnEnable() override;
    void Change(engine::RectTransform& myRect) const;
};

}  // namespace game
