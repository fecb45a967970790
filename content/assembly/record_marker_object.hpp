#pragma once
// The mark of a mode's best run on the road: an orange gate, posts beyond the
// shoulders and a plain band over the carriageway, with a bright line across
// the asphalt, so the player sees from afar where the record stands.
#include "engine/core/engine.hpp"

namespace content {

// On the road surface at the mark, x = 0.
engine::GameObject& BuildRecordMarkerObject(engine::GameObject* parent = nullptr);

}  // namespace content
