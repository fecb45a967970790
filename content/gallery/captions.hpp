#pragma once
// Store-page captions over the showroom views: a headline, a line under it,
// and name labels that stay under their models as the camera sees them.
#include <string>

#include "engine/core/engine.hpp"

namespace content {

// A canvas with the headline and its subtitle at the bottom left; labels go on it.
engine::GameObject& AddCaption(const std::string& headline, const std::string& subtitle);

// A name shown just below (or above) the point `anchor` as the main camera sees it.
void AddWorldLabel(engine::GameObject& canvas, const engine::DVec3& anchor, const std::string& text,
                   bool above = false);

}  // namespace content
