/*
 * Times a run of scaled frames, then a run of full-size ones, with one Next call per frame, and
 * settles on the scale with the lower median.
 */
#include "engine/render/render_scale_trial.hpp"

#include <algorithm>

namespace engine {
namespace {

double Median(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

void RenderScaleTrial::Start(float scale) {
    asked_ = scale_ = scale;
    frame_ = scale < 1.0f ? 0 : -1;
    scaled_.clear();
    full_.clear();
    scaled_.reserve(kTimedFrames);
    full_.reserve(kTimedFrames);
}

float RenderScaleTrial::Next(double lastFrameSeconds) {
    if (decided()) return scale_;
    // Where the frame just timed stood in the trial: scaled side, then full.
    const int previous = frame_ - 1 - kWaitFrames;
    if (previous >= 0) (previous < kTimedFrames ? scaled_ : full_).push_back(lastFrameSeconds);
    // With 60 waiting and 30 timed frames a side, the call that finds frame_ at 90 stores the last
    // scaled time but already asks for full size.
    const int coming = frame_++ - kWaitFrames;
    if (coming < kTimedFrames) return asked_;
    if (coming < 2 * kTimedFrames) return 1.0f;
    frame_ = -1;
    scale_ = Median(full_) < Median(scaled_) ? 1.0f : asked_;
    return scale_;
}

}  // namespace engine
