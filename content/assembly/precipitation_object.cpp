/*
 * Builds a root with two inactive children, one drawing rain and one snow.
 * BuildPrecipitationObject calls Fall once for each. Fall takes the mesh from a cache that
 * outlives the call but makes a new material each time, so fading the rain leaves the snow alone.
 */
#include "content/assembly/precipitation_object.hpp"

#include "content/assembly/layers.hpp"
#include "content/assembly/shared_assets.hpp"
#include "content/places/precipitation.hpp"

namespace content {
namespace {

const std::shared_ptr<engine::Mesh>& FallMesh(int quality, bool snow) {
    static KeyedCache<std::shared_ptr<engine::Mesh>> cache;
    // The second key is the kind, so at quality 2 the rain sits under (2, 0) and the snow under
    // (2, 1).
    return cache.Get(quality, snow ? 1 : 0, [&] {
        return engine::Mesh::Create(snow ? BuildSnowMesh(quality) : BuildRainMesh(quality),
                                    snow ? "snow" : "rain");
    });
}

engine::MeshRenderer& Fall(engine::GameObject& root, int quality, bool snow) {
    engine::GameObject& o = engine::CreateObject(snow ? "Snow" : "Rain", &root);
    o.SetLayer(Layers::kDefault);
    // Its own material: the weather fades it in and out through the alpha.
    auto& renderer = o.AddComponent<engine::MeshRenderer>(
        FallMesh(quality, snow),
        MakeMaterial(snow ? "snow" : "rain", engine::Shader::Unlit,
                     engine::Color(1.0f, 1.0f, 1.0f, 0.0f), engine::BlendMode::Alpha));
    // The alpha starts at 0 as well, so bringing it on takes both activation and a raised alpha.
    o.SetActive(false);
    return renderer;
}

}  // namespace

PrecipitationObject BuildPrecipitationObject(int quality, engine::GameObject* parent) {
    engine::Engine::BuildScope scope(engine::Engine::Current());
    quality = ClampQuality(quality);
    PrecipitationObject out;
    out.root = &engine::CreateObject("Precipitation", parent);
    out.rain = &Fall(*out.root, quality, false);
    out.snow = &Fall(*out.root, quality, true);
    return out;
}

}  // namespace content
