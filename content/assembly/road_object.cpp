/*
 * Assembles a stretch of road and its roadside props as scene objects. BuildRoadChunkObject takes
 * the road mesh and the scenery meshes from two caches keyed by quality, the materials from
 * Materials(), and adds one child for each placement that PlaceScenery gives for the seed and
 * chunk index. The caches are function statics, so they keep their meshes until the process ends.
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

const std::shared_ptr<engine::Mesh>& ChunkMesh(int quality) {
    static KeyedCache<std::shared_ptr<engine::Mesh>> cache;
    return cache.Get(quality, 0,
                     [&] { return engine::Mesh::Create(road::BuildRoadChunk(quality), "road"); });
}

const MeshSet& SceneryMeshes(int quality) {
    static KeyedCache<MeshSet> cache;
    return cache.Get(quality, 0, [&] {
        SceneryKit kit = BuildSceneryKit(quality);
        MeshSet meshes;
        // Each mesh keeps its index from the kit, so a placement's `mesh` value can pick it
        // directly.
        for (int i = 0; i < kSceneryMeshCount; ++i) {
            meshes[static_cast<size_t>(i)] =
                engine::Mesh::Create(std::move(kit.meshes[static_cast<size_t>(i)]), "scenery");
        }
        return meshes;
    });
}

}  // namespace

engine::GameObject& BuildRoadChunkObject(int chunkIndex, uint64_t seed, int quality,
                                         engine::GameObject* parent) {
    // No hooks run until the whole object is put together (a live scene would
    // otherwise start effects before their settings are in).
    engine::Engine::BuildScope scope(engine::Engine::Current());
    // Clamped before the caches are asked, because the quality is their key: 5 becomes 2 and finds
    // the entry of 2 instead of building the same meshes again.
    quality = ClampQuality(quality);
    const SharedMaterials& materials = Materials();
    engine::GameObject& chunk =
        engine::CreateObject("Road Chunk " + std::to_string(chunkIndex), parent);
    chunk.SetLayer(Layers::kDefault);
    chunk.AddComponent<engine::MeshRenderer>(ChunkMesh(quality), materials.road);
    const MeshSet& meshes = SceneryMeshes(quality);
    for (const SceneryPlacement& p : PlaceScenery(seed, chunkIndex, quality)) {
        // One test decides both the layer and the material, so a prop's tint always matches the
        // detail layer it is on.
        const bool near = LayerOf(p.mesh) == SceneryLayer::Near;
        engine::GameObject& prop = engine::CreateObject("Prop", &chunk);
        prop.SetLayer(near ? Layers::kNearDetail : Layers::kFarDetail);
        prop.transform().SetLocalPosition(engine::DVec3(p.position));
        prop.transform().SetLocalRotation(Yaw(p.yaw_deg));
        prop.transform().SetLocalScale(engine::Vec3(p.scale));
        prop.AddComponent<engine::MeshRenderer>(
            meshes[static_cast<size_t>(p.mesh)],
            near ? materials.nearScenery : materials.farScenery);
    }
    return chunk;
}

}  // namespace content
