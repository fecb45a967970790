/*
 * Puts a car's track onto a fixed time grid and reads a pose back from it. A point's index is its
 * time (index times kPathStep_s), so no times are stored, and a missing point would shift all
 * after it. PathSampler remembers the previous frame, so frames must come in rising run time with
 * the same path.
 */
#include "game/run/ghost_path.hpp"

#include <cmath>

namespace game {
namespace {

PathPoint ToPoint(double x_m, double z_m) {
    return {static_cast<int32_t>(std::lround(x_m * 10.0)),
            static_cast<int32_t>(std::lround(z_m * 10.0))};
}

}  // namespace

void PathSampler::Add(double runTime_s, double x_m, double z_m, std::vector<PathPoint>& path) {
    if (!started_) {
        // The car stands where the run first finds it from the start until then.
        started_ = true;
        path.push_back(ToPoint(x_m, z_m));
    }
    const double span = runTime_s - t_;
    // The path's size gives the next grid time: 3 points make it 0.75 s, and frames at 0.70 and
    // 0.80 then give f = 0.5. A long frame adds several points.
    for (double next = static_cast<double>(path.size()) * kPathStep_s; next <= runTime_s;
         next = static_cast<double>(path.size()) * kPathStep_s) {
        const double f = span > 0.0 ? (next - t_) / span : 1.0;
        path.push_back(ToPoint(x_ + (x_m - x_) * f, z_ + (z_m - z_) * f));
    }
    t_ = runTime_s;
    x_ = x_m;
    z_ = z_m;
}

std::optional<PathPose> PathAt(const std::vector<PathPoint>& path, double runTime_s) {
    if (runTime_s < 0.0) return std::nullopt;
    const double steps = runTime_s / kPathStep_s;
    const auto i = static_cast<size_t>(std::floor(steps));
    // A pose needs a point on either side, so 5 points last until just before 1.0 s.
    if (i + 1 >= path.size()) return std::nullopt;
    const double f = steps - static_cast<double>(i);
    const PathPoint& a = path[i];
    const PathPoint& b = path[i + 1];
    const double dx = static_cast<double>(b.x_dm - a.x_dm) / 10.0;
    const double dz = static_cast<double>(b.z_dm - a.z_dm) / 10.0;
    // Standing still, it faces down the road.
    const float heading = dz > 0.01 ? static_cast<float>(std::atan2(dx, dz)) : 0.0f;
    return PathPose{static_cast<double>(a.x_dm) / 10.0 + dx * f,
                    static_cast<double>(a.z_dm) / 10.0 + dz * f, heading};
}

std::string LeadText(double lead_m) {
    const long metres = std::lround(lead_m);
    // The sign follows the rounded value: -0.4 gives "+0 M".
    return (metres < 0 ? "-" : "+") + std::to_string(std::labs(metres)) + " M";
}

}  // namespace game
