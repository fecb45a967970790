/*
 * Builds one inactive speed lines object, with a mesh cached for each quality level and a material
 * made fresh for each call.
 */
#include "content/assembly/speed_lines_object.hpp"

#include "content/assembly/layers.hpp"
#include "content/assembly/shared_assets.hpp"
#include "content/effects/speed_lines.hpp"

namespace content {

engine::MeshRenderer& BuildSpeedLinesObject(int quality, engine::GameObject* parent) {
    engine::Engine::BuildScope scope(engine::Engine::Current());
    static KeyedCache<std::shared_ptr<engine::Mesh>> meshes;
    // Clamped in the key as well as in the build, so a quality of 5 shares the entry for 2 instead
    // of adding its own.
    const std::shared_ptr<engine::Mesh>& mesh = meshes.Get(ClampQuality(quality), 0, [&] {
        return engine::Mesh::Create(BuildSpeedLinesMesh(ClampQuality(quality)), "speed lines");
    });
    engine::GameObject& o = engine::CreateObject("Speed Lines", parent);
    o.SetLayer(Layers::kDefault);
    // Its own material: the lines fade in with speed through the alpha.
    auto& renderer = o.AddComponent<engine::MeshRenderer>(
        mesh, MakeMaterial("speed lines", engine::Shader::Unlit,
                           engine::Color(1.0f, 1.0f, 1.0f, 0.0f), engine::BlendMode::Alpha));
    o.SetActive(false);
    return renderer;
}

}  // namespace content
