#pragma once
// Particles and trails, drawn after the opaque scene and the sky with depth
// testing but no depth writes. Particles of systems that share a blend mode
// and texture go out in one instanced draw; trails of the same blend mode in
// one strip.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/frame_stats.hpp"
#include "engine/render/gpu_program.hpp"
#include "engine/render/material.hpp"

namespace engine {

class RenderWorld;
class ParticleSystem;
class TrailRenderer;

class EffectsPass {
  public:
    EffectsPass() = default;
    ~EffectsPass();
    EffectsPass(const EffectsPass&) = delete;
    EffectsPass& operator=(const EffectsPass&) = delete;

    bool Build(std::string* error);
    void Draw(const CameraView& view, const RenderWorld& world, FrameStats& stats);

    struct ParticleInstance {
        float x, y, z, size;  // camera-relative centre, world size
        uint8_t rgba[4];
    };
    struct TrailVertex {
        float x, y, z;  // camera-relative
        uint8_t rgba[4];
        float u, v;  // along the trail, across it
    };

  private:
    void DrawParticles(const CameraView& view, const RenderWorld& world, FrameStats& stats);
    void DrawTrails(const CameraView& view, const RenderWorld& world, FrameStats& stats);
    void AppendParticles(const CameraView& view, const ParticleSystem& system);
    void AppendTrail(const CameraView& view, const TrailRenderer& trail);
    void FlushParticles(BlendMode blend, const Texture* texture, FrameStats& stats);
    void FlushTrails(BlendMode blend, FrameStats& stats);

    GpuProgram particleProgram_;
    GpuProgram trailProgram_;
    uint32_t particleVao_ = 0;
    uint32_t cornerBuffer_ = 0;
    uint32_t particleBuffer_ = 0;
    uint32_t trailVao_ = 0;
    uint32_t trailBuffer_ = 0;
    uint32_t context_ = 0;
    std::vector<const ParticleSystem*> systems_;
    std::vector<const TrailRenderer*> trails_;
    std::vector<ParticleInstance> particles_;
    std::vector<TrailVertex> trailVertices_;
};

// Sets blending and depth writes for a blend mode (shared with the mesh pass).
void ApplyBlend(BlendMode blend, bool depthWrite);

}  // namespace engine
