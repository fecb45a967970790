#pragma once
// The colours and radii the kit's builders draw with. The engine has no look of
// its own: these defaults are plain greys, and whoever owns a look sets it.
#include "engine/core/math.hpp"

namespace engine {

struct UiStyle {
    Color accent{0.82f, 0.84f, 0.88f, 1.0f};      // the main action
    Color accentDeep{0.62f, 0.65f, 0.70f, 1.0f};  // the accent's gradient bottom
    Color panel{0.10f, 0.10f, 0.10f, 0.85f};
    Color panelEdge{1.0f, 1.0f, 1.0f, 0.10f};
    Color glass{1.0f, 1.0f, 1.0f, 0.12f};  // secondary buttons
    Color track{1.0f, 1.0f, 1.0f, 0.16f};  // behind bars and sliders
    Color text{1.0f, 1.0f, 1.0f, 1.0f};
    Color textDim{0.72f, 0.72f, 0.72f, 1.0f};
    Color ink{0.08f, 0.08f, 0.08f, 1.0f};  // text on the accent
    Color shadow{0.0f, 0.0f, 0.0f, 0.45f};
    float panelRadius = 16.0f;
    float buttonRadius = 12.0f;
};

}  // namespace engine
