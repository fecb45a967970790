/*
 * Builds the cockpit as a hidden object tree from meshes cached per quality. PartsAt supplies the
 * dashboard, dial, needle and digit meshes, Part places each piece relative to its parent, and
 * BuildCockpitObject returns the pieces that change during play. The bonnet is left empty for the
 * caller to fill from the driven car.
 */
#include "content/assembly/cockpit_object.hpp"

#include <string>

#include "content/assembly/layers.hpp"
#include "content/assembly/shared_assets.hpp"
#include "content/cockpit/cockpit_meshes.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Mesh;

struct CockpitParts {
    std::shared_ptr<Mesh> dash, dial, needle;
    std::array<std::shared_ptr<Mesh>, 10> figures;
};

// Uses `quality` as the key unchanged, so callers must clamp it first, as BuildCockpitObject does.
const CockpitParts& PartsAt(int quality) {
    static KeyedCache<CockpitParts> cache;
    return cache.Get(quality, 0, [&] {
        CockpitMeshes m = BuildCockpitMeshes(quality);
        CockpitParts p;
        p.dash = Mesh::Create(std::move(m.dash), "cockpit dash");
        p.dial = Mesh::Create(std::move(m.dial), "cockpit dial");
        p.needle = Mesh::Create(std::move(m.needle), "cockpit needle");
        for (size_t f = 0; f < p.figures.size(); ++f) {
            p.figures[f] =
                Mesh::Create(std::move(m.figures[f]), "cockpit figure " + std::to_string(f));
        }
        return p;
    });
}

GameObject& Part(const char* name, GameObject& parent,
                 const engine::Vec3& at = engine::Vec3(0.0f)) {
    GameObject& o = engine::CreateObject(name, &parent);
    o.SetLayer(Layers::kDefault);
    o.transform().SetLocalPosition(engine::DVec3(at));
    return o;
}

}  // namespace

CockpitObject BuildCockpitObject(int quality, GameObject* parent) {
    engine::Engine::BuildScope scope(engine::Engine::Current());
    const CockpitParts& parts = PartsAt(ClampQuality(quality));
    const SharedMaterials& shared = Materials();
    CockpitObject out;
    out.root = &engine::CreateObject("Cockpit", parent);
    // Made without mesh or material: both come from whichever car is being driven.
    out.bonnet = &Part("Bonnet", *out.root).AddComponent<engine::MeshRenderer>();
    Part("Dash", *out.root).AddComponent<engine::MeshRenderer>(parts.dash, shared.carParts);
    Part("Dial", *out.root).AddComponent<engine::MeshRenderer>(parts.dial, shared.lamps);
    // The pivot sits at the dial's centre and the needle hangs from it, so turning the pivot
    // swings the needle about that centre.
    GameObject& pivot = Part("Needle Pivot", *out.root, Dial().center);
    out.needlePivot = &pivot.transform();
    Part("Needle", pivot).AddComponent<engine::MeshRenderer>(parts.needle, shared.lamps);
    for (size_t i = 0; i < out.figures.size(); ++i) {
        const std::string name = "Figure " + std::to_string(i);
        GameObject& figure = Part(name.c_str(), *out.root, Dial().center + Dial().digits[i]);
        // All three digits start on mesh 0; another number is shown by giving a renderer a
        // different entry of figureMeshes.
        out.figures[i] = &figure.AddComponent<engine::MeshRenderer>(parts.figures[0], shared.lamps);
    }
    out.figureMeshes = parts.figures;
    // An empty anchor 0.78 m ahead of the eye, with no renderer of its own.
    out.windscreen = &Part("Windscreen", *out.root, {0.0f, 0.0f, 0.78f}).transform();
    // Only the root is switched off, so activating it alone brings back the whole cockpit.
    out.root->SetActive(false);
    return out;
}

}  // namespace content
