#pragma once
// Marks a panel's back arrow for the back key.
#include "engine/core/component.hpp"

namespace game {

class BackKeyTarget : public engine::Component {};

}  // namespace game
