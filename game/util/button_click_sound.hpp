#pragma once
// A click for buttons that have no sound of their own, played on the effects
// channel so the effects volume governs it like every other interface sound.
#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/ui_event.hpp"

namespace game {

class ButtonClickSound : public engine::Component {
  public:
    std::shared_ptr<const engine::AudioClip> _clip;

    void Awake() override;
    void OnDestroy() override;

  private:
    void Play() const;

    engine::ListenerId listener_ = 0;
};

}  // namespace game
