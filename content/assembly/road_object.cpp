/*
 * Builds a road chunk as a root with a fixed set of prop children, then fills it in from a seed,
 * an index and a stretch. BuildRoadChunkObject makes the slots and calls DressRoadChunkObject,
 * which can be called again later to turn the same objects into another chunk. Dressing points the
 * renderers at meshes from caches that last for the whole process, so a blend already seen at that
 * quality costs no new mesh.
 */
#include "content/assembly/road_object.hpp"

#include <array>
#include <memory>
#include <string>

#include "content/assembly/layers.hpp"
#include "content/assembly/shared_assets.hpp"
#include "content/mesh/mesh_builder.hpp"
#include "content/road/road_chunk.hpp"
#include "content/scenery/scenery_layout.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {
namespace {

using MeshSet = std::array<std::shared_ptr<engine::Mesh>, kSceneryMeshCount>;

// Blends are drawn in this many steps of the share, so the meshes of every
// blend a route can ask for are few and built once.
constexpr int kShareSteps = 20;

// Rounds to the nearest twentieth: 0.33 * 20 = 6.6 gives step 7, which is drawn as 0.35.
int ShareStep(float share) {
    return static_cast<int>(std::lround(share * kShareSteps));
}

const std::shared_ptr<engine::Mesh>& ChunkMesh(int quality, const RoadStretch& stretch) {
    static KeyedCache<std::shared_ptr<engine::Mesh>> cache;
    // Plain stretches of one place are reduced to the same key, whatever their other fields hold.
    const RoadStretch key = stretch.IsPlain() ? RoadStretch::Plain(stretch.from) : stretch;
    const int start = ShareStep(key.toShareAtStart);
    const int end = ShareStep(key.toShareAtEnd);
    const int places = static_cast<int>(key.from) * kPlaceCount + static_cast<int>(key.to);
    // Packs start and end as digits in base 21, one value for each step from 0 to 20: places 5,
    // start 7 and end 20 give (5 * 21 + 7) * 21 + 20 = 2372. Shares must stay within 0..1, or two
    // different blends could get the same key.
    return cache.Get(quality, (places * (kShareSteps + 1) + start) * (kShareSteps + 1) + end, [&] {
        // Built from the rounded shares, so the mesh does not depend on which stretch asked first.
        // Anything else that is to shape it must join the key too.
        const RoadStretch stepped{key.from, key.to, static_cast<float>(start) / kShareSteps,
                                  static_cast<float>(end) / kShareSteps};
        return engine::Mesh::Create(road::BuildRoadChunk(quality, stepped), "road");
    });
}

const MeshSet& SceneryMeshes(int quality) {
    static KeyedCache<MeshSet> cache;
    return cache.Get(quality, 0, [&] {
        SceneryKit kit = BuildSceneryKit(quality);
        MeshSet meshes;
        for (int i = 0; i < kSceneryMeshCount; ++i) {
            meshes[static_cast<size_t>(i)] =
                engine::Mesh::Create(std::move(kit.meshes[static_cast<size_t>(i)]), "scenery");
        }
        return meshes;
    });
}

int LayerFor(SceneryMesh mesh) {
    switch (LayerOf(mesh)) {
        case SceneryLayer::Near:
            return Layers::kNearDetail;
        case SceneryLayer::Far:
            return Layers::kFarDetail;
        case SceneryLayer::Road:
            break;
    }
    return Layers::kDefault;
}

// The light source decides first; only daylight meshes go by layer, where Near gets nearScenery
// and both Far and Road get farScenery.
const std::shared_ptr<engine::Material>& MaterialFor(SceneryMesh mesh) {
    const SharedMaterials& materials = Materials();
    switch (LightOf(mesh)) {
        case ScenerySource::TunnelLamps:
            return materials.tunnel;
        case ScenerySource::Windows:
            return materials.windows;
        case ScenerySource::Daylight:
            break;
    }
    return LayerOf(mesh) == SceneryLayer::Near ? materials.nearScenery : materials.farScenery;
}

// Sets everything an earlier dressing may have changed, the active flag included. The prop must
// already have a MeshRenderer.
void DressProp(engine::GameObject& prop, const SceneryPlacement& p, const MeshSet& meshes) {
    prop.SetLayer(LayerFor(p.mesh));
    prop.transform().SetLocalPosition(engine::DVec3(p.position));
    prop.transform().SetLocalRotation(Yaw(p.yaw_deg));
    prop.transform().SetLocalScale(engine::Vec3(p.scale));
    auto& renderer = *prop.GetComponent<engine::MeshRenderer>();
    renderer.mesh = meshes[static_cast<size_t>(p.mesh)];
    renderer.sharedMaterial = MaterialFor(p.mesh);
    prop.SetActive(true);
}

}  // namespace

engine::GameObject& BuildRoadChunkObject(int chunkIndex, uint64_t seed, int quality,
                                         engine::GameObject* parent, const RoadStretch& stretch) {
    // No hooks run until the whole object is put together (a live scene would
    // otherwise start effects before their settings are in).
    engine::Engine::BuildScope scope(engine::Engine::Current());
    quality = ClampQuality(quality);
    engine::GameObject& chunk =
        engine::CreateObject("Road Chunk " + std::to_string(chunkIndex), parent);
    chunk.SetLayer(Layers::kDefault);
    chunk.AddComponent<engine::MeshRenderer>(ChunkMesh(quality, stretch), Materials().road);
    // The number of slots is fixed here; a later dressing that yields more placements than slots
    // leaves the extra ones undrawn.
    for (int i = 0; i < MostPropsPerChunk(quality); ++i) {
        engine::CreateObject("Prop", &chunk).AddComponent<engine::MeshRenderer>();
    }
    DressRoadChunkObject(chunk, chunkIndex, seed, quality, stretch);
    return chunk;
}

void DressRoadChunkObject(engine::GameObject& chunk, int chunkIndex, uint64_t seed, int quality,
                          const RoadStretch& stretch) {
    quality = ClampQuality(quality);
    auto& road = *chunk.GetComponent<engine::MeshRenderer>();
    road.mesh = ChunkMesh(quality, stretch);
    road.sharedMaterial = stretch.tunnel.inside ? Materials().tunnelRoad : Materials().road;
    const MeshSet& meshes = SceneryMeshes(quality);
    const std::vector<SceneryPlacement> placements =
        PlaceScenery(seed, chunkIndex, quality, stretch);
    size_t slot = 0;
    for (engine::Transform* child : chunk.transform().children()) {
        engine::GameObject& prop = child->gameObject();
        // Other children are passed over without using up a slot, so slots and placements stay
        // matched in order.
        if (prop.name() != "Prop") continue;
        if (slot < placements.size()) {
            DressProp(prop, placements[slot], meshes);
        } else {
            prop.SetActive(false);
        }
        ++slot;
    }
}

}  // namespace content
