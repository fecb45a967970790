#pragma once
// Starts the analytics SDK; the game sends no events of its own. It lives
// with its scene: each scene that holds one starts the SDK again, which the
// SDK accepts.
#include "engine/core/singleton.hpp"

namespace game {

class AnalyticsManager : public engine::Singleton<AnalyticsManager> {
  public:
    // First frame: initialises the analytics SDK.
    void Start() override;
};

}  // namespace game
