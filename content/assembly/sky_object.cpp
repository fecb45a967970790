#include "content/assembly/sky_object.hpp"

#include <string>
#include <vector>

#include "content/assembly/layers.hpp"
#include "content/assembly/shared_assets.hpp"
#include "content/sky/sky_dome.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/texture.hpp"

namespace content {
namespace {

// Texture size by quality: the sky fills the screen, but its gradients are soft.
constexpr int kSkyWidth[] = {256, 512, 1024};

using PhaseMaterials = std::array<MaterialList, kDayPhaseCount>;

// A look bakes when the time of day asks for it (the one on show, then the
// next phase's ahead of time), so only those hold pixels.
std::shared_ptr<engine::Material> MaterialFor(const SkyMaterial& look, int width) {
    auto material = MakeMaterial(look.name, engine::Shader::Sky);
    // The texture carries the whole look. It is seen about five times its
    // size, so mipmaps would never be read.
    material->mainTexture = engine::Texture::CreateBaked(
        width, width / 2, [&look, width] { return BakeSkyTexture(look, width, width / 2).rgba; },
        engine::Texture::Wrap::Repeat, engine::Texture::Filter::Magnified);
    return material;
}

const PhaseMaterials& SkyMaterialsFor(int quality) {
    static KeyedCache<PhaseMaterials> cache;
    return cache.Get(quality, 0, [&] {
        PhaseMaterials out;
        for (const SkyMaterial& look : SkyMaterials()) {
            out[static_cast<size_t>(look.phase)].push_back(MaterialFor(look, kSkyWidth[quality]));
        }
        return out;
    });
}

const std::shared_ptr<engine::Mesh>& DomeMesh(int quality) {
    static KeyedCache<std::shared_ptr<engine::Mesh>> cache;
    return cache.Get(quality, 0, [&] {
        return engine::Mesh::Create(BuildSkyDome(kSkyDomeRadius_m, quality), "sky dome");
    });
}

}  // namespace

SkyAssets BuildSky(int quality, engine::GameObject* parent) {
    // No hooks run until the whole object is put together (a live scene would
    // otherwise start effects before their settings are in).
    engine::Engine::BuildScope scope(engine::Engine::Current());
    quality = ClampQuality(quality);
    SkyAssets sky;
    sky.materials = SkyMaterialsFor(quality);
    for (int p = 0; p < kDayPhaseCount; ++p) {
        sky.lighting[static_cast<size_t>(p)] = LightingOf(static_cast<DayPhase>(p));
    }
    const SharedMaterials& shared = Materials();
    sky.environment = {shared.road, shared.nearScenery, shared.farScenery};
    // The dome is the sky: a skybox left from another scene would paint over it.
    engine::RenderSettings::Current().skybox = nullptr;
    sky.dome = &engine::CreateObject("Sky Dome", parent);
    sky.dome->SetLayer(Layers::kSky);
    sky.renderer = &sky.dome->AddComponent<engine::MeshRenderer>(
        DomeMesh(quality), sky.MaterialsOf(DayPhase::Day).front());
    return sky;
}

void ApplyDayPhase(const SkyAssets& sky, DayPhase phase, int variant, engine::Light* light) {
    const PhaseLighting& look = sky.lighting[static_cast<size_t>(phase)];
    const MaterialList& choices = sky.MaterialsOf(phase);
    if (sky.renderer && !choices.empty()) {
        const int count = static_cast<int>(choices.size());
        sky.renderer->sharedMaterial =
            choices[static_cast<size_t>((variant % count + count) % count)];
    }
    engine::RenderSettings& s = engine::RenderSettings::Current();
    s.ambientSkyColor = look.ambientSky;
    s.ambientEquatorColor = look.ambientEquator;
    s.ambientGroundColor = look.ambientGround;
    s.fog = true;
    s.fogColor = look.fogColor;
    s.fogStartDistance = look.fogStart_m;
    s.fogEndDistance = look.fogEnd_m;
    if (light) {
        light->color = look.tint;
        light->intensity = look.lightIntensity;
        light->transform().SetRotation(TurnForwardTo(look.lightDirection));
    }
    for (const auto& m : sky.environment) m->color = look.tint;
}

}  // namespace content
