#pragma once
// The forward renderer: in phase 6 it draws every enabled camera in ascending
// depth into the frame targets (render resolution and anti-aliasing from the
// quality level and the game's resolution request), then resolves the picture
// into the window, where the interface draws on top. A steady frame allocates
// no memory: every list is kept and reused.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/subsystem.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/effects_pass.hpp"
#include "engine/render/frame_stats.hpp"
#include "engine/render/frame_targets.hpp"
#include "engine/render/gpu_program.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/render_scale_trial.hpp"

namespace engine {

class Engine;
class Window;
class RenderWorld;

class Renderer : public Subsystem {
  public:
    // Compiles the shaders in the window's context; nullptr with the reason in
    // `error` when the driver refuses them.
    static std::unique_ptr<Renderer> Create(Engine& engine, Window& window, std::string* error);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Used when the engine has no Device service (which otherwise decides).
    void SetQualityLevel(int level) { fallbackQuality_ = level; }
    int qualityLevel() const;
    // Replaces what the quality level asks for (benchmark floors, tools).
    void OverrideQuality(std::optional<QualityLevel> settings) { qualityOverride_ = settings; }
    // On a software rasterizer, times frames at the quality's render scale and
    // at full size once each scene has settled, and keeps the faster (for
    // runs on the real clock; a fixed clock would tie every time).
    void MeasureRenderScale(bool on) { measureScale_ = on; }
    // The resolution the scene is drawn at before the quality's render scale:
    // the game's request, or the window's size while there is none.
    void SetRequestedResolution(std::optional<Vec2> size) { fallbackResolution_ = size; }

    // Draws every mesh and the sky as a constant 1/255 added per shaded
    // fragment (effects are left out), so the red channel of the picture
    // counts how often each pixel was shaded: a benchmark's overdraw figure.
    void SetOverdrawCounting(bool on) { countOverdraw_ = on; }
    bool overdrawCounting() const { return countOverdraw_; }

    int renderWidth() const { return targets_.renderWidth(); }
    int renderHeight() const { return targets_.renderHeight(); }
    // Anti-aliasing samples in use (none on a software rasterizer unless overridden).
    int msaaSamples() const { return targets_.samples(); }
    const FrameStats& stats() const { return stats_; }
    // How many of the scene programs have been built so far.
    int programsBuilt() const;

    // Phase 6: every camera, then the resolve into the window.
    void Render() override;

  private:
    Renderer(Engine& engine, Window& window);
    bool Build(std::string* error);
    void PrepareTargets();
    float RenderScale(const QualityLevel& quality);
    void DrawCamera(const Camera& camera);
    void ClearCamera(const Camera& camera);
    void UploadFrameBlock(const CameraView& view);
    void DrawMeshes(const CameraView& view);
    void DrawSkybox(const CameraView& view);
    void DrawBatch(const Mesh& mesh, const Material& material, size_t firstInstance, int count);
    void UseMaterial(const Material& material);
    void CountWith(const GpuProgram& program);
    void UseProgram(const GpuProgram& program);
    void SetBlend(BlendMode blend, bool depthWrite);
    // A material's program, compiled the first time one needs it.
    const GpuProgram& ProgramFor(const Material& material);
    static bool BuildProgram(GpuProgram& program, int shader, bool textured, std::string* error);
    void EnsureUploaded(const Mesh& mesh);
    void ResetState();

    Engine& engine_;
    Window& window_;
    RenderWorld& world_;
    FrameTargets targets_;
    static constexpr int kShaderCount = 4;  // Shader's values
    // A scene uses a few of the programs, and a driver holds a couple of MB
    // for each one built: each is built when a material first needs it.
    struct LazyProgram {
        GpuProgram program;
        bool tried = false;
    };
    LazyProgram programs_[kShaderCount][2];  // [shader][textured]
    EffectsPass effects_;
    uint32_t frameBlock_ = 0;
    uint32_t instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;  // matrices the buffer holds
    size_t instanceCursor_ = 0;    // matrices written this frame
    std::shared_ptr<Mesh> skySphere_;
    std::vector<Camera*> cameras_;
    std::vector<DrawItem> drawList_;
    std::vector<Mat4> instances_;
    FrameStats stats_;
    int fallbackQuality_ = 2;
    std::optional<Vec2> fallbackResolution_;
    std::optional<QualityLevel> qualityOverride_;
    bool softwareRasterizer_ = false;
    bool measureScale_ = false;
    RenderScaleTrial scaleTrial_;
    float trialScale_ = 0.0f;  // the quality's scale the trial was started for
    int trialScene_ = -1;      // the scene load it was started in
    bool countOverdraw_ = false;
    LazyProgram count_;
    LazyProgram glossy_;  // the lit program with the sheen
    int glintCount_ = 0;  // the glints of the camera being drawn
    // Cached state, reset at the start of each frame so others may leave GL as they like.
    uint32_t currentProgram_ = 0;
    uint32_t currentMaterial_ = 0;
    int currentBlend_ = -1;
};

}  // namespace engine
