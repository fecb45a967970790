/*
 * Supplies the common ground of the object builders. Materials() hands every caller the same
 * instances, so a colour set on one shows on everything drawn with it, while MakeMaterial gives a
 * fresh one that can be changed alone. The shared set is made on the first call to Materials().
 */
#include "content/assembly/shared_assets.hpp"

#include <algorithm>
#include <cmath>

namespace content {

using engine::BlendMode;
using engine::Shader;

// The direction need not be of unit length, but it must not be zero, since it is divided by its
// length.
engine::Quat TurnForwardTo(const engine::Vec3& direction) {
    const engine::Vec3 to = glm::normalize(direction);
    const float cosine = glm::dot(engine::kForward, to);
    // Within about 0.8 degrees of straight backwards the cross product is too short to give a
    // steady axis, so a half turn about up stands in.
    if (cosine < -0.9999f) return glm::angleAxis(3.14159265f, engine::kUp);
    const engine::Vec3 axis = glm::cross(engine::kForward, to);
    if (glm::length(axis) < 1e-6f) return engine::Quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return glm::angleAxis(std::acos(std::clamp(cosine, -1.0f, 1.0f)), glm::normalize(axis));
}

int ClampQuality(int quality) {
    return std::clamp(quality, 0, 2);
}

std::shared_ptr<engine::Material> MakeMaterial(std::string name, Shader shader, engine::Color color,
                                               BlendMode blend) {
    auto material = engine::Material::Create(shader, color);
    material->name = std::move(name);
    material->blend = blend;
    return material;
}

const SharedMaterials& Materials() {
    static const SharedMaterials materials{
        .carParts = MakeMaterial("car parts", Shader::Lit),
        .lamps = MakeMaterial("car lamps", Shader::Unlit),
        .flame =
            MakeMaterial("nitro flame", Shader::Unlit, engine::Color(1.0f), BlendMode::Additive),
        .shadow = MakeMaterial("blob shadow", Shader::Unlit, engine::Color(1.0f), BlendMode::Alpha),
        .traffic = MakeMaterial("traffic", Shader::Lit),
        .pickups = MakeMaterial("pickups", Shader::Unlit),
        .road = MakeMaterial("road", Shader::Lit),
        .nearScenery = MakeMaterial("near scenery", Shader::Lit),
        .farScenery = MakeMaterial("far scenery", Shader::Lit),
        .tunnel = MakeMaterial("tunnel", Shader::Unlit),
        .tunnelRoad = MakeMaterial("tunnel road", Shader::Unlit, kTunnelRoadLight),
        .windows = MakeMaterial("lit windows", Shader::Unlit, kWindowGlow[0]),
    };
    return materials;
}

}  // namespace content
