#pragma once
// Per-layer view distances by device memory: near detail, far detail, sky dome.
#include "engine/core/component.hpp"

namespace game {

class CameraCulling : public engine::Component {
  public:
    void Start() override;

  private:
    int defaultCam = 1000;
    int skydomeCam = 450;
    int nearCam = 0;
    int farCam = 0;
};

}  // namespace game
