/*
 * Turns a world's cameras, lights and mesh renderers into instanced GL draws. Render sets up the
 * GL state and the targets once, then DrawCamera takes one camera at a time through its clear, its
 * uniform block, its draw list and last the effects. DrawMeshes writes the list's matrices into
 * one shared stream buffer and cuts the list into batches of equal mesh and material; DrawBatch
 * uploads a changed mesh, picks the program and issues the call. The cameras share the instance
 * cursor and the cached program, material and blend, so code that changes GL state behind that
 * cache must also reset it.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/gl_api.hpp"
#include "engine/platform/gl_context.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/glints.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/shader_sources.hpp"

namespace engine {
namespace {

// The per-camera uniform block, laid out as std140 "Frame" in the shaders.
struct FrameBlock {
    // The members are whole Mat4s, Vec4s or pairs of Vec4s, which std140 packs without gaps. A
    // lone float or Vec3 between them could shift what follows away from where the shaders read
    // it.
    Mat4 viewProjection;
    Vec4 cameraRight;
    Vec4 cameraUp;
    Vec4 lightDirection;
    Vec4 lightColor;
    Vec4 ambientSky;
    Vec4 ambientEquator;
    Vec4 ambientGround;
    Vec4 fogColor;
    // Start distance in x, end distance in y, and 1 in z while fog is on.
    Vec4 fog;
    Glint glints[kMaxGlints];
    Vec4 glintCount;
};
static_assert(sizeof(Glint) == 2 * sizeof(Vec4), "two vec4 a glint, as the shaders read them");

struct Vertex {
    float position[3];
    float normal[3];
    uint8_t color[4];
    float uv[2];
};

constexpr size_t kInitialInstances = 4096;
constexpr GLsizei kMatrixBytes = sizeof(Mat4);

// A matrix attribute takes four vec4 slots, one per column. The byte offset selects the first
// instance: 3 gives columns at 192, 208, 224 and 240. The pointers refer to the buffer bound to
// GL_ARRAY_BUFFER at the time of the call and are stored in the bound vertex array, so both must
// be bound first.
void SetMatrixAttributes(size_t firstInstance) {
    const auto base = static_cast<uintptr_t>(firstInstance * sizeof(Mat4));
    for (GLuint c = 0; c < 4; ++c) {
        glVertexAttribPointer(shaders::kModel0 + c, 4, GL_FLOAT, GL_FALSE, kMatrixBytes,
                              reinterpret_cast<void*>(base + c * sizeof(Vec4)));
    }
}

Mat4 CameraRelativeModel(const MeshRenderer::Placement& p, const DVec3& cameraPosition) {
    Mat4 m(p.basis);
    // The subtraction comes before the narrowing to float. A million units from the origin a float
    // moves in steps of 0.0625, which would make near objects jitter; the difference to the camera
    // is small and keeps its precision.
    m[3] = Vec4(Vec3(p.position - cameraPosition), 1.0f);
    return m;
}

// Cameras by ascending depth; equal depths keep the order they were enabled in.
void SortByDepth(std::vector<Camera*>& cameras) {
    // An insertion sort works in place, so it needs no memory, and the strict comparison is what
    // keeps equal depths in order. The list is short and often sorted already, which costs one
    // comparison per camera.
    for (size_t i = 1; i < cameras.size(); ++i) {
        for (size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j) {
            std::swap(cameras[j], cameras[j - 1]);
        }
    }
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(Engine& engine, Window& window, std::string* error) {
    std::unique_ptr<Renderer> renderer(new Renderer(engine, window));
    // On failure the half-built renderer is destroyed here. Its buffer names may still be 0, which
    // glDeleteBuffers ignores.
    if (!renderer->Build(error)) return nullptr;
    return renderer;
}

Renderer::Renderer(Engine& engine, Window& window)
    : engine_(engine), window_(window), world_(RenderWorld::Of(engine)) {}

Renderer::~Renderer() {
    // Without a live context there is nothing to delete the buffers from, and GL calls would be
    // invalid.
    if (GlContext::LiveId() == 0) return;
    glDeleteBuffers(1, &frameBlock_);
    glDeleteBuffers(1, &instanceBuffer_);
}

bool Renderer::Build(std::string* error) {
    // The plain lit program, which nearly everything draws with, is built now:
    // shaders this driver cannot compile end the launch with its reason.
    LazyProgram& lit = programs_[static_cast<int>(Shader::Lit)][0];
    // Marked as tried so that ProgramFor uses this program and does not build it a second time.
    lit.tried = true;
    if (!BuildProgram(lit.program, static_cast<int>(Shader::Lit), false, error)) return false;
    if (!effects_.Build(error)) return false;
    glGenBuffers(1, &frameBlock_);
    glBindBuffer(GL_UNIFORM_BUFFER, frameBlock_);
    // Only the storage is made here; UploadFrameBlock replaces its contents for each camera drawn.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    instanceCapacity_ = kInitialInstances;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Mat4)),
                 nullptr, GL_STREAM_DRAW);
    // glGetString may return null, from which a std::string must not be built.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (renderer.find(software) != std::string::npos) softwareRasterizer_ = true;
    }
    // A smooth upscale costs a software rasterizer more than the smaller
    // picture saved (about 3 ms at 1280 x 720); repeating pixels costs little.
    targets_.SetSmoothUpscale(!softwareRasterizer_);
    // The radius is 1, so the scale DrawMeshes gives the sphere is its radius in the world.
    skySphere_ = Mesh::Create(MakeSphereMesh(1.0f, 24, 12, true), "sky sphere");
    cameras_.reserve(16);
    drawList_.reserve(kInitialInstances);
    instances_.reserve(kInitialInstances);
    return true;
}

int Renderer::qualityLevel() const {
    const Device* device = engine_.FindService<Device>();
    // The fallback level is stored as given and only clamped here, so a level of 5 reads as 2.
    return std::clamp(device ? device->qualityLevel() : fallbackQuality_, 0, 2);
}

// --- Frame ---

void Renderer::ResetState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Outward faces wind clockwise as seen from outside in this y-up, +z-forward world.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Binding point 0 holds the block for the whole frame; later uploads change the buffer's
    // contents, not the binding.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBlock_);
    currentProgram_ = 0;
    currentMaterial_ = 0;
    // SetBlend's states start at 0, so -1 matches none of them and the next call is sure to apply
    // its state.
    currentBlend_ = -1;
}

void Renderer::PrepareTargets() {
    // A minimised window can report a size of 0; at least one pixel keeps the targets valid.
    const int outputWidth = std::max(window_.drawableWidth(), 1);
    const int outputHeight = std::max(window_.drawableHeight(), 1);
    Vec2 base(static_cast<float>(outputWidth), static_cast<float>(outputHeight));
    const Device* device = engine_.FindService<Device>();
    // A Device's request shuts out the fallback even when its size is 0. The fallback counts only
    // when there is no Device or the Device has no request.
    if (device && device->requestedResolution()) {
        const Resolution& r = *device->requestedResolution();
        // A request of 0 (an unset stored size) leaves the window's size.
        if (r.width > 0 && r.height > 0)
            base = Vec2(static_cast<float>(r.width), static_cast<float>(r.height));
    } else if (fallbackResolution_ && fallbackResolution_->x >= 1.0f &&
               fallbackResolution_->y >= 1.0f) {
        base = *fallbackResolution_;
    }
    const QualityLevel& quality = qualityOverride_ ? *qualityOverride_ : QualityFor(qualityLevel());
    // These values stand if the queries below write nothing: a modest size limit and no
    // multisampling.
    GLint maxSize = 4096;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const float scale = RenderScale(quality);
    // Scales one side and rounds it: 1280 x 720 at 0.5 becomes 640 x 360. The clamp keeps a tiny
    // scale from reaching 0 and a large request within what the driver can allocate.
    auto scaled = [&](float v) {
        return std::clamp(static_cast<int>(std::lround(v * scale)), 1, maxSize);
    };
    // A tiled phone GPU resolves samples on chip almost for free; a software
    // rasterizer pays for every sample, so there the quality's samples are dropped.
    const int wanted = softwareRasterizer_ && !qualityOverride_ ? 0 : quality.msaaSamples;
    targets_.Prepare(scaled(base.x), scaled(base.y), outputWidth, outputHeight,
                     std::min(wanted, static_cast<int>(maxSamples)));
}

// Must run once per frame, as PrepareTargets does, because each call hands the trial one frame
// time. An overridden quality skips the trial, so tools get exactly the scale they asked for.
float Renderer::RenderScale(const QualityLevel& quality) {
    if (!measureScale_ || !softwareRasterizer_ || qualityOverride_) return quality.renderScale;
    // Another scale or another scene changes what a frame costs, so the earlier timings no longer
    // apply and the trial starts over.
    if (quality.renderScale != trialScale_ || engine_.sceneLoadCount() != trialScene_) {
        trialScale_ = quality.renderScale;
        trialScene_ = engine_.sceneLoadCount();
        scaleTrial_.Start(quality.renderScale);
    }
    // The trial is asked before and after Next, so the result is logged only in the frame that
    // decides it.
    const bool deciding = !scaleTrial_.decided();
    const float scale = scaleTrial_.Next(engine_.time().unscaledDeltaTime);
    if (deciding && scaleTrial_.decided()) {
        Log::Info(scale < 1.0f ? "render scale: drawing smaller pays here, kept"
                               : "render scale: full size is faster here");
    }
    return scale;
}

void Renderer::Render() {
    stats_ = FrameStats{};
    ResetState();
    PrepareTargets();
    targets_.BindScene();
    // The cursor returns to the start once a frame, not once a camera: each camera appends its
    // matrices after those of the camera before.
    instanceCursor_ = 0;
    // Sorting a copy leaves the world's own list in order of enabling, which decides between equal
    // depths. Assigning reuses the capacity the copy already has.
    cameras_.assign(world_.cameras.begin(), world_.cameras.end());
    SortByDepth(cameras_);
    if (cameras_.empty()) {
        // Nothing draws: show black rather than whatever the last frame left.
        glViewport(0, 0, targets_.renderWidth(), targets_.renderHeight());
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* camera : cameras_) DrawCamera(*camera);
    targets_.Resolve();
    glViewport(0, 0, window_.drawableWidth(), window_.drawableHeight());
    // Index buffer bindings belong to the bound vertex array, so leaving a mesh's array bound
    // would let later code change that mesh.
    glBindVertexArray(0);
    // This goes past SetBlend and leaves currentBlend_ out of date, which is harmless because
    // ResetState clears it before the next frame draws.
    ApplyBlend(BlendMode::Opaque, true);
}

void Renderer::ClearCamera(const Camera& camera) {
    GLbitfield bits = 0;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            bits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::Depth:
            bits = GL_DEPTH_BUFFER_BIT;
            break;
        // Returning here keeps both the colours and the depths of the cameras drawn before, so
        // this camera's meshes are still hidden behind theirs.
        case CameraClearFlags::Nothing:
            return;
    }
    const Color& c = camera.backgroundColor;
    // The count has to start from 0, so the background colour must not add to the red channel.
    if (countOverdraw_) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    } else {
        glClearColor(c.r, c.g, c.b, 1.0f);
    }
    // glClear obeys the depth mask, which the sky or a blended material of the previous camera may
    // have left off. It ignores the viewport, so only the scissor keeps the clear inside this
    // camera's rectangle.
    glDepthMask(GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawCamera(const Camera& constCamera) {
    // The camera remembers the aspect it was drawn with (for viewport maths).
    Camera& camera = const_cast<Camera&>(constCamera);
    const float w = static_cast<float>(targets_.renderWidth());
    const float h = static_cast<float>(targets_.renderHeight());
    const ViewportRect& r = camera.rect;
    // The edges are rounded, not the width, so neighbouring views meet exactly. On a target 1281
    // pixels wide, two halves both round their shared edge from 640.5 to 641, with no gap and no
    // overlap.
    const int x0 = static_cast<int>(std::lround(std::clamp(r.x, 0.0f, 1.0f) * w));
    const int y0 = static_cast<int>(std::lround(std::clamp(r.y, 0.0f, 1.0f) * h));
    const int x1 = static_cast<int>(std::lround(std::clamp(r.x + r.width, 0.0f, 1.0f) * w));
    const int y1 = static_cast<int>(std::lround(std::clamp(r.y + r.height, 0.0f, 1.0f) * h));
    // A rectangle that is empty or lies wholly outside the target draws nothing and is not counted
    // as a camera.
    if (x1 <= x0 || y1 <= y0) return;
    ++stats_.cameras;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    ClearCamera(camera);
    // The picture's shape on screen, so a stretched render resolution does not distort it.
    const float outputAspect = static_cast<float>(window_.drawableWidth()) /
                               static_cast<float>(std::max(window_.drawableHeight(), 1));
    // A 1280 x 720 window has an aspect of 1.78; a camera with half its width and full height gets
    // 0.89. The lower bound on the height avoids a division by zero.
    camera.aspect = outputAspect * (r.width / std::max(r.height, 1e-4f));
    const CameraView view = MakeCameraView(camera, camera.aspect);
    // Has to come before DrawMeshes: besides the uniforms it sets glintCount_, which ProgramFor
    // reads to choose the glossy program.
    UploadFrameBlock(view);
    BuildDrawList(view, world_.renderers, drawList_);
    DrawMeshes(view);
    if (!countOverdraw_) effects_.Draw(view, world_, stats_);
    // The effects may leave other programs and blending bound, so the cache is emptied and the
    // next camera sets its own.
    currentProgram_ = 0;
    currentMaterial_ = 0;
    currentBlend_ = -1;
}

void Renderer::UploadFrameBlock(const CameraView& view) {
    const RenderSettings& s = world_.settings;
    FrameBlock block{};
    block.viewProjection = view.viewProjection;
    const Quat rotation = view.camera->transform().rotation();
    block.cameraRight = Vec4(rotation * kRight, 0.0f);
    block.cameraUp = Vec4(rotation * kUp, 0.0f);
    // With no directional light the colour stays black and adds nothing, while the direction is
    // still a valid unit vector for the shaders.
    block.lightDirection = Vec4(0.0f, -1.0f, 0.0f, 0.0f);
    block.lightColor = Vec4(0.0f);
    for (const Light* light : world_.lights) {
        if (light->type != LightType::Directional) continue;
        block.lightDirection = Vec4(glm::normalize(light->direction()), 0.0f);
        block.lightColor = light->color * light->intensity;
        // Only the first directional light in the world's list lights the scene; further ones are
        // ignored.
        break;
    }
    block.ambientSky = s.ambientSkyColor * s.ambientIntensity;
    block.ambientEquator = s.ambientEquatorColor * s.ambientIntensity;
    block.ambientGround = s.ambientGroundColor * s.ambientIntensity;
    block.fogColor = s.fogColor;
    block.fog = Vec4(s.fogStartDistance, s.fogEndDistance, s.fog ? 1.0f : 0.0f, 0.0f);
    glintCount_ = GatherGlints(world_.lights, view.position, rotation * kForward, block.glints);
    block.glintCount = Vec4(static_cast<float>(glintCount_), 0.0f, 0.0f, 0.0f);
    glBindBuffer(GL_UNIFORM_BUFFER, frameBlock_);
    // GL keeps commands in order, so draws already issued for an earlier camera still see the
    // values they were made with.
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof block, &block);
}

// --- Meshes ---

void Renderer::DrawMeshes(const CameraView& view) {
    const Material* skybox = world_.settings.skybox.get();
    const bool drawSkybox = view.camera->clearFlags == CameraClearFlags::Skybox && skybox;
    // Matrix i belongs to draw item i and the sky's comes last. The batches below rely on this
    // order to find their first matrix.
    instances_.clear();
    for (const DrawItem& item : drawList_) {
        instances_.push_back(CameraRelativeModel(item.renderer->placement(), view.position));
    }
    if (drawSkybox) {
        // Any radius inside the far plane will do: the sky shader pins it to the far plane.
        instances_.push_back(glm::scale(Mat4(1.0f), Vec3(view.camera->farClipPlane * 0.5f)));
    }
    if (instances_.empty()) return;
    const size_t needed = instanceCursor_ + instances_.size();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    if (needed > instanceCapacity_) {
        // Grows rarely (the scene got bigger); the old storage stays with draws already made.
        instanceCapacity_ = std::max(needed, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Mat4)),
                     nullptr, GL_STREAM_DRAW);
        // The new storage is empty and no later draw reads the matrices written before, so writing
        // starts again at its beginning.
        instanceCursor_ = 0;
    }
    const size_t base = instanceCursor_;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(base * sizeof(Mat4)),
                    static_cast<GLsizeiptr>(instances_.size() * sizeof(Mat4)), instances_.data());
    instanceCursor_ += instances_.size();

    bool skyDone = !drawSkybox;
    auto drawSkyboxNow = [&] {
        DrawBatch(*skySphere_, *skybox, base + drawList_.size(), 1);
        skyDone = true;
    };
    // Walks the list in runs of equal material and mesh. Only neighbours are merged, so the order
    // A A B A costs three draws. A run of three that starts at item 4 ends at 7 and reads its
    // matrices from base + 4.
    for (size_t i = 0; i < drawList_.size();) {
        const DrawItem& first = drawList_[i];
        // The sky goes after the opaque meshes, so the depth test rejects it where they cover it,
        // and before the first blended one, which has to mix with the sky behind it.
        if (!skyDone && QueueOf(first.key) == DrawQueue::Blended) drawSkyboxNow();
        const Material& material = *first.renderer->sharedMaterial;
        const Mesh& mesh = *first.mesh;
        size_t end = i + 1;
        while (end < drawList_.size() &&
               drawList_[end].renderer->sharedMaterial.get() == &material &&
               drawList_[end].mesh == &mesh) {
            ++end;
        }
        DrawBatch(mesh, material, base + i, static_cast<int>(end - i));
        i = end;
    }
    // Reached with the sky still due when the list has no blended item, or is empty.
    if (!skyDone) drawSkyboxNow();
    // The sky is left out here, though its draw and its triangles are counted by DrawBatch.
    stats_.instances += static_cast<int>(drawList_.size());
}

bool Renderer::BuildProgram(GpuProgram& program, int shader, bool textured, std::string* error) {
    // One program per shader, with and without a texture lookup, in Shader's order.
    const std::pair<const char*, const char*> sources[kShaderCount] = {
        {shaders::kMeshVertex, shaders::kLitFragment},
        {shaders::kMeshVertex, shaders::kUnlitFragment},
        {shaders::kMeshVertex, shaders::kDissolveFragment},
        {shaders::kSkyVertex, shaders::kSkyFragment},
    };
    // Plain surfaces are shaded per vertex; a texture's detail needs its pixels.
    const char* const variants[2] = {"#define VERTEX_SHADING\n", "#define TEXTURED\n"};
    return program.Build(sources[shader].first, sources[shader].second, error,
                         variants[textured ? 1 : 0]);
}

const GpuProgram& Renderer::ProgramFor(const Material& material) {
    // While counting, meshes share one program, but the sky keeps its own because that one places
    // it on the far plane.
    const bool counted = countOverdraw_ && material.shader != Shader::Sky;
    const int shader = static_cast<int>(material.shader);
    const bool textured = material.mainTexture != nullptr;
    // Only a glossy surface with a light to catch pays for the sheen.
    const bool glossy = !counted && material.shader == Shader::Lit && !textured &&
                        glintCount_ > 0 && material.GetFloat("_Gloss") > 0.0f &&
                        !(glossy_.tried && glossy_.program.handle() == 0);
    // Counting comes before gloss, and gloss before the plain program. The choice depends on the
    // current camera's glints, so one material may use different programs in two views. If the
    // glossy program failed to build, later calls fall back to the plain lit one.
    LazyProgram& slot = counted ? count_ : glossy ? glossy_ : programs_[shader][textured ? 1 : 0];
    if (!slot.tried) {
        // Set before the build, so a shader that fails is compiled and logged once instead of at
        // each use.
        slot.tried = true;
        std::string error;
        const bool built =
            counted  ? slot.program.Build(shaders::kMeshVertex, shaders::kCountFragment, &error)
            : glossy ? slot.program.Build(shaders::kMeshVertex, shaders::kLitFragment, &error,
                                          "#define VERTEX_SHADING\n#define GLOSSY\n")
                     : BuildProgram(slot.program, shader, textured, &error);
        // Its materials then draw nothing; the rest of the scene still shows.
        if (!built) Log::Error("renderer: " + error);
    }
    return slot.program;
}

int Renderer::programsBuilt() const {
    // A handle of 0 means not built or failed, so neither is counted. The effects' programs are
    // not included.
    int built = (count_.program.handle() != 0 ? 1 : 0) + (glossy_.program.handle() != 0 ? 1 : 0);
    for (const auto& shader : programs_) {
        for (const LazyProgram& p : shader) built += p.program.handle() != 0 ? 1 : 0;
    }
    return built;
}

void Renderer::SetBlend(BlendMode blend, bool depthWrite) {
    // Packs both settings into one number: blend value 1 gives 2 without depth writes and 3 with
    // them, so no two combinations share a state.
    const int state = static_cast<int>(blend) * 2 + (depthWrite ? 1 : 0);
    if (state == currentBlend_) return;
    currentBlend_ = state;
    ApplyBlend(blend, depthWrite);
}

void Renderer::UseMaterial(const Material& m) {
    const GpuProgram& program = ProgramFor(m);
    if (program.handle() != currentProgram_) {
        glUseProgram(program.handle());
        currentProgram_ = program.handle();
        // Uniform values belong to a program in GL. The new one may still hold another material's,
        // so the same material has to be sent again.
        currentMaterial_ = 0;
    }
    const bool sky = m.shader == Shader::Sky;
    // The sky writes no depth whatever its material says, and of the others only opaque materials
    // do: a blended surface must not hide what is drawn behind it later.
    SetBlend(sky ? BlendMode::Opaque : m.blend, !sky && m.blend == BlendMode::Opaque);
    // The sky is seen from inside and sits exactly on the far plane.
    glDepthFunc(sky ? GL_LEQUAL : GL_LESS);
    if (sky) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    // Counting needs none of the material's own values, so it leaves before they are sent.
    if (countOverdraw_) {
        CountWith(program);
        return;
    }
    // Saves the uniforms when one material draws several meshes in a row. The cache is emptied for
    // each camera drawn, so values changed between frames still arrive.
    if (m.id() == currentMaterial_) return;
    currentMaterial_ = m.id();
    glUniform4fv(program.color, 1, &m.color[0]);
    if (m.mainTexture) m.mainTexture->Bind(0);
    // A negative location means the program has no such uniform, so these checks also tell which
    // shader is in use.
    if (program.dissolve >= 0) {
        glUniform1f(program.dissolve, m.GetFloat("_Dissolve"));
        glUniform1f(program.noiseScale, m.GetFloat("_NoiseScale", 4.0f));
        const Color edge = m.GetColor("_EdgeColor", Color(1.0f, 0.55f, 0.15f, 1.0f));
        glUniform4fv(program.edgeColor, 1, &edge[0]);
    }
    if (program.gloss >= 0) glUniform1f(program.gloss, m.GetFloat("_Gloss"));
    if (program.horizonColor >= 0) {
        // The fallbacks form a chain: a sky with only its main colour is that colour throughout,
        // and one with a horizon colour uses it for the ground too.
        const Color horizon = m.GetColor("_HorizonColor", m.color);
        const Color ground = m.GetColor("_GroundColor", horizon);
        glUniform4fv(program.horizonColor, 1, &horizon[0]);
        glUniform4fv(program.groundColor, 1, &ground[0]);
    }
}

void Renderer::CountWith(const GpuProgram& program) {
    // One step of an eight-bit channel, so a pixel shaded five times reads 5. Beyond 255 the
    // channel is full and the count stops.
    const Color one(1.0f / 255.0f, 1.0f / 255.0f, 1.0f / 255.0f, 1.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    // The blending was changed without SetBlend, so the cached state no longer describes it and
    // must not let the next call skip its work.
    currentBlend_ = -1;
    for (int location : {program.color, program.horizonColor, program.groundColor}) {
        if (location >= 0) glUniform4fv(location, 1, &one[0]);
    }
}

void Renderer::DrawBatch(const Mesh& mesh, const Material& material, size_t firstInstance,
                         int count) {
    // Comes first because an upload binds its own vertex array and buffers, which would replace
    // the ones bound below.
    EnsureUploaded(mesh);
    UseMaterial(material);
    const Mesh::Gpu& gpu = mesh.gpu();
    glBindVertexArray(gpu.vertexArray);
    // The matrix pointers take whichever array buffer is bound, and an upload leaves the mesh's
    // vertex buffer there.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    SetMatrixAttributes(firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
    stats_.drawCalls++;
    // A box of 36 indices drawn 10 times adds 120 triangles.
    stats_.triangles += gpu.indexCount / 3 * count;
}

void Renderer::EnsureUploaded(const Mesh& mesh) {
    Mesh::Gpu& gpu = mesh.gpu();
    // The copy on the GPU is good only for the context it was made in and the mesh version it was
    // made from. A new context or an edited mesh leads to a fresh upload.
    if (gpu.context == GlContext::LiveId() && gpu.version == mesh.version()) return;
    mesh.ReleaseGpu();
    const MeshData& d = mesh.data();
    std::vector<Vertex> vertices(d.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = vertices[i];
        const Vec3& p = d.positions[i];
        // Normals, colours and texture coordinates may be missing or shorter than the positions;
        // those vertices get an upward normal, white and (0, 0).
        const Vec3 n = i < d.normals.size() ? d.normals[i] : kUp;
        const Color c = i < d.colors.size() ? d.colors[i] : Color(1.0f);
        const Vec2 uv = i < d.uvs.size() ? d.uvs[i] : Vec2(0.0f);
        v = Vertex{{p.x, p.y, p.z}, {n.x, n.y, n.z}, {}, {uv.x, uv.y}};
        for (int k = 0; k < 4; ++k) {
            // Adding a half rounds to the nearest byte: 0.5 becomes 128 and 1 stays 255. The clamp
            // comes first because a brighter colour would not fit in a byte.
            v.color[k] = static_cast<uint8_t>(Mathf::Clamp01(c[k]) * 255.0f + 0.5f);
        }
    }
    std::vector<uint32_t> sequential;
    const std::vector<uint32_t>* indices = &d.indices;
    // A mesh without indices gets 0, 1, 2 and so on, which lets DrawBatch use the same indexed
    // call for both kinds.
    if (d.indices.empty()) {
        sequential.resize(d.positions.size());
        for (size_t i = 0; i < sequential.size(); ++i) sequential[i] = static_cast<uint32_t>(i);
        indices = &sequential;
    }
    glGenVertexArrays(1, &gpu.vertexArray);
    // Bound before the rest, because the vertex array records the attribute pointers and the index
    // buffer set while it is bound.
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    constexpr GLsizei kStride = sizeof(Vertex);
    glEnableVertexAttribArray(shaders::kPosition);
    glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(shaders::kNormal);
    glVertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(shaders::kColor);
    // Normalised, so the shader reads byte 255 as 1.0.
    glVertexAttribPointer(shaders::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(shaders::kUv);
    glVertexAttribPointer(shaders::kUv, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // A divisor of 1 moves to the next matrix once per instance instead of once per vertex. The
    // pointers themselves are left to DrawBatch, as they change with the first instance.
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(shaders::kModel0 + c);
        glVertexAttribDivisor(shaders::kModel0 + c, 1);
    }
    glGenBuffers(1, &gpu.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices->size() * sizeof(uint32_t)), indices->data(),
                 GL_STATIC_DRAW);
    gpu.indexCount = static_cast<int32_t>(indices->size());
    // Context and version are recorded together with the new buffers, so the next draw of an
    // unchanged mesh returns at the top.
    gpu.context = GlContext::LiveId();
    gpu.version = mesh.version();
}

}  // namespace engine
