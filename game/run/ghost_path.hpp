#pragma once
// The path a run's car drove, thinned to a point every quarter second of run
// time: enough for a ghost to drive it again without re-simulating the run.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct PathPoint {
    // In decimetres: finer than a ghost shows, and a step's change is a byte.
    int32_t x_dm = 0;  // across the road
    int32_t z_dm = 0;  // along it
    bool operator==(const PathPoint&) const = default;
};

inline constexpr double kPathStep_s = 0.25;

// Turns the car's place at each frame into points on the quarter-second grid,
// each interpolated between the frames either side of it.
class PathSampler {
  public:
    void Add(double runTime_s, double x_m, double z_m, std::vector<PathPoint>& path);

  private:
    bool started_ = false;
    double t_ = 0.0, x_ = 0.0, z_ = 0.0;
};

struct PathPose {
    double x_m = 0.0;
    double z_m = 0.0;
    float heading_rad = 0.0f;  // 0 along +z, positive toward +x
};
// Where the path is `runTime_s` into the run; nothing before its start or
// once it has ended.
std::optional<PathPose> PathAt(const std::vector<PathPoint>& path, double runTime_s);

// "+42 M" ahead of the best, "-7 M" behind it, to the nearest metre.
std::string LeadText(double lead_m);

}  // namespace game
