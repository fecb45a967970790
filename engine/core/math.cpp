#include "engine/core/math.hpp"

namespace engine {

Quat EulerToQuat(const Vec3& degrees) {
    const Vec3 r = degrees * Mathf::Deg2Rad;
    const Quat qx = glm::angleAxis(r.x, kRight);
    const Quat qy = glm::angleAxis(r.y, kUp);
    const Quat qz = glm::angleAxis(r.z, kForward);
    return qy * qx * qz;
}

Vec3 QuatToEuler(const Quat& q) {
    // Rotation matrix of qy * qx * qz; x comes from the forward vector's height.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinX = Mathf::Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll coincide, put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float rad) { return Mathf::Repeat(rad * Mathf::Rad2Deg, 360.0f); };
    return {wrap(x), wrap(y), wrap(z)};
}

}  // namespace engine
