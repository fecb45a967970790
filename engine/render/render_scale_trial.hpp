#pragma once
// Whether drawing the scene smaller and scaling it up pays on this device,
// found out by timing whole frames: a run of them at the quality's scale, as
// many at full size, and the faster median stays (a tie keeps the quality's;
// the median shrugs off the hitch of a change of size). A
// software rasterizer on many threads draws a full-size frame faster than it
// draws a small one and scales it up; on two threads the small one wins.
#include <vector>

namespace engine {

class RenderScaleTrial {
  public:
    static constexpr int kWaitFrames = 60;   // a scene's loading and first draws
    static constexpr int kTimedFrames = 30;  // each side

    // Starts over for a quality's scale; a scale of 1 needs no trial.
    void Start(float scale);
    // The scale to draw the coming frame at, given the real seconds the one
    // before it took.
    float Next(double lastFrameSeconds);
    bool decided() const { return frame_ < 0; }

  private:
    float asked_ = 1.0f;
    float scale_ = 1.0f;
    int frame_ = -1;  // frames drawn since the start; -1 once decided
    std::vector<double> scaled_;
    std::vector<double> full_;
};

}  // namespace engine
