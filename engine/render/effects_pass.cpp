/*
 * Draws particles and trails as blended geometry rebuilt on the CPU for each view. Build creates
 * the programs and vertex arrays and has to succeed before Draw. Each half of Draw gathers the
 * visible sources, sorts them so that equal render state is adjacent, appends their vertices to a
 * shared scratch array and flushes it whenever the state changes. Positions are made
 * camera-relative before becoming float. Draw expects culling to be on around it and leaves
 * culling, blending and depth writes in the state for opaque drawing.
 */
#include "engine/render/effects_pass.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/platform/gl_api.hpp"
#include "engine/platform/gl_context.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/shader_sources.hpp"
#include "engine/render/trail_renderer.hpp"

namespace engine {
namespace {

void ToBytes(const Color& c, uint8_t (&out)[4]) {
    for (int i = 0; i < 4; ++i) {
        // Adding a half rounds to the nearest step: 0.5 becomes 128 and 1.0 becomes 255. Clamping
        // first keeps brighter colours from overflowing the byte.
        out[i] = static_cast<uint8_t>(Mathf::Clamp01(c[i]) * 255.0f + 0.5f);
    }
}

// Tests the layer and its distance limit for the object's own position, not the frustum: particles
// and trails can reach into the picture while their object is outside it.
bool Visible(const CameraView& view, const GameObject& object, const DVec3& position) {
    const int layer = object.layer();
    return view.camera->DrawsLayer(layer) &&
           !view.camera->CulledByLayerDistance(layer, Vec3(position - view.position));
}

// Grows a stream buffer to hold `bytes`, orphaning last frame's storage.
void Stream(uint32_t buffer, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

}  // namespace

// Also sets depth writes, which outlast the call. The blend function is left alone for opaque
// drawing, as it has no effect while blending is off.
void ApplyBlend(BlendMode blend, bool depthWrite) {
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    if (blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Both modes weight the source by its alpha. Additive keeps the whole background, so the order
    // of overlapping surfaces doesn't matter there, unlike with alpha blending.
    glBlendFunc(GL_SRC_ALPHA, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

EffectsPass::~EffectsPass() {
    // Zero means Build never got as far as creating buffers. If another context is live now, these
    // names may belong to its objects, so deleting them could destroy something unrelated.
    if (context_ == 0 || context_ != GlContext::LiveId()) return;
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteVertexArrays(1, &trailVao_);
    const GLuint buffers[] = {cornerBuffer_, particleBuffer_, trailBuffer_};
    glDeleteBuffers(3, buffers);
}

bool EffectsPass::Build(std::string* error) {
    if (!particleProgram_.Build(shaders::kParticleVertex, shaders::kParticleFragment, error) ||
        !trailProgram_.Build(shaders::kTrailVertex, shaders::kTrailFragment, error)) {
        return false;
    }
    // Recorded only once both programs have built, so after a failure the destructor has nothing
    // to delete.
    context_ = GlContext::LiveId();
    systems_.reserve(64);
    trails_.reserve(16);
    particles_.reserve(4096);
    trailVertices_.reserve(2048);

    // Corner order for a triangle strip: bottom left, bottom right, top left, top right, one unit
    // across so that an instance's size scales it directly.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &particleVao_);
    glBindVertexArray(particleVao_);
    glGenBuffers(1, &cornerBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &particleBuffer_);
    // glVertexAttribPointer captures the buffer bound at that moment, so each buffer is bound
    // before its attributes are described. Later uploads replace the storage but keep the buffer's
    // name, and the vertex array stays valid.
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    constexpr GLsizei kStride = sizeof(ParticleInstance);
    glEnableVertexAttribArray(1);
    // Four floats from offset zero cover x, y, z and size, so those must stay the first members of
    // ParticleInstance, in that order.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kStride, nullptr);
    // A divisor of 1 advances the attribute once per particle, while the corners advance once per
    // vertex.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<void*>(offsetof(ParticleInstance, rgba)));
    glVertexAttribDivisor(2, 1);

    glGenVertexArrays(1, &trailVao_);
    glBindVertexArray(trailVao_);
    glGenBuffers(1, &trailBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, trailBuffer_);
    constexpr GLsizei kTrailStride = sizeof(TrailVertex);
    glEnableVertexAttribArray(shaders::kPosition);
    glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, kTrailStride, nullptr);
    glEnableVertexAttribArray(shaders::kColor);
    glVertexAttribPointer(shaders::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kTrailStride,
                          reinterpret_cast<void*>(offsetof(TrailVertex, rgba)));
    glEnableVertexAttribArray(shaders::kUv);
    glVertexAttribPointer(shaders::kUv, 2, GL_FLOAT, GL_FALSE, kTrailStride,
                          reinterpret_cast<void*>(offsetof(TrailVertex, u)));
    glBindVertexArray(0);
    return true;
}

void EffectsPass::Draw(const CameraView& view, const RenderWorld& world, FrameStats& stats) {
    // Billboards and ribbons have no fixed facing, so back-face culling would drop some of them.
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LESS);
    // Trails are drawn after particles whatever their distances, and neither writes depth, so
    // trails blend on top.
    DrawParticles(view, world, stats);
    DrawTrails(view, world, stats);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    ApplyBlend(BlendMode::Opaque, true);
}

// --- Particles ---

void EffectsPass::DrawParticles(const CameraView& view, const RenderWorld& world,
                                FrameStats& stats) {
    systems_.clear();
    for (const ParticleSystem* s : world.particleSystems) {
        if (s->particleCount() > 0 && Visible(view, s->gameObject(), s->transform().position())) {
            systems_.push_back(s);
        }
    }
    if (systems_.empty()) return;
    auto textureId = [](const ParticleSystem* s) { return s->texture ? s->texture->id() : 0u; };
    // Grouping by blend mode and then texture keeps the number of draws low. Systems without a
    // texture count as id 0. The order ignores distance.
    std::sort(systems_.begin(), systems_.end(),
              [&](const ParticleSystem* a, const ParticleSystem* b) {
                  if (a->blend != b->blend) return a->blend < b->blend;
                  return textureId(a) < textureId(b);
              });
    glUseProgram(particleProgram_.handle());
    glBindVertexArray(particleVao_);
    particles_.clear();
    for (size_t i = 0; i < systems_.size(); ++i) {
        AppendParticles(view, *systems_[i]);
        const bool last = i + 1 == systems_.size();
        // Flushes at the end of each run of equal state: two untextured alpha systems followed by
        // an additive one take two draws. The last system always flushes, so nothing carries over
        // to the next view.
        if (last || systems_[i + 1]->blend != systems_[i]->blend ||
            textureId(systems_[i + 1]) != textureId(systems_[i])) {
            FlushParticles(systems_[i]->blend, systems_[i]->texture.get(), stats);
        }
    }
}

void EffectsPass::AppendParticles(const CameraView& view, const ParticleSystem& s) {
    // Local particles follow the object's current position and rotation, though not its scale.
    // World particles are stored relative to the system's world origin and need no rotation.
    const bool local = s.simulationSpace == SimulationSpace::Local;
    const Transform& t = s.transform();
    const DVec3 origin = local ? t.position() : s.worldOrigin();
    const Vec3 offset = Vec3(origin - view.position);
    const glm::mat3 basis = local ? glm::mat3_cast(t.rotation()) : glm::mat3(1.0f);
    for (const ParticleSystem::Particle& p : s.particles()) {
        const float life = p.age / p.lifetime;
        const Vec3 at = offset + basis * p.position;
        // Size runs from its starting value to that value times endSizeScale: size 0.2 with a
        // scale of 0.5 is 0.15 at half life.
        const float size = p.size * Mathf::LerpUnclamped(1.0f, s.endSizeScale, life);
        ParticleInstance& out = particles_.emplace_back();
        out.x = at.x;
        out.y = at.y;
        out.z = at.z;
        out.size = size;
        ToBytes(p.color * Lerp(s.startColorOverLife, s.endColorOverLife, life), out.rgba);
    }
}

void EffectsPass::FlushParticles(BlendMode blend, const Texture* texture, FrameStats& stats) {
    if (particles_.empty()) return;
    // Effects always blend here, so a system marked opaque is drawn with alpha. Depth writes stay
    // off so that particles don't hide one another.
    ApplyBlend(blend == BlendMode::Opaque ? BlendMode::Alpha : blend, false);
    if (texture) texture->Bind(0);
    // The uniform goes to the program in use, so DrawParticles must have selected it before
    // flushing. At 0 the shader is told to do without the texture, and an earlier binding can
    // stay.
    glUniform1f(particleProgram_.useTexture, texture ? 1.0f : 0.0f);
    Stream(particleBuffer_, particles_.data(), particles_.size() * sizeof(ParticleInstance));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles_.size()));
    stats.drawCalls++;
    stats.particles += static_cast<int>(particles_.size());
    particles_.clear();
}

// --- Trails ---

void EffectsPass::DrawTrails(const CameraView& view, const RenderWorld& world, FrameStats& stats) {
    trails_.clear();
    for (const TrailRenderer* t : world.trails) {
        // An emitting trail gets its object's current position as an extra last point, so one
        // stored point is enough to draw. Two points are the minimum for a ribbon, and AppendTrail
        // divides by the count less one.
        const int points = t->pointCount() + (t->emitting ? 1 : 0);
        if (points >= 2 && Visible(view, t->gameObject(), t->transform().position())) {
            trails_.push_back(t);
        }
    }
    if (trails_.empty()) return;
    std::sort(trails_.begin(), trails_.end(),
              [](const TrailRenderer* a, const TrailRenderer* b) { return a->blend < b->blend; });
    glUseProgram(trailProgram_.handle());
    glBindVertexArray(trailVao_);
    trailVertices_.clear();
    for (size_t i = 0; i < trails_.size(); ++i) {
        AppendTrail(view, *trails_[i]);
        if (i + 1 == trails_.size() || trails_[i + 1]->blend != trails_[i]->blend) {
            FlushTrails(trails_[i]->blend, stats);
        }
    }
}

void EffectsPass::AppendTrail(const CameraView& view, const TrailRenderer& trail) {
    const int stored = trail.pointCount();
    const int count = stored + (trail.emitting ? 1 : 0);
    const float now = trail.now();
    auto positionAt = [&](int i) {
        return i < stored ? trail.point(i).position : trail.transform().position();
    };
    auto upAt = [&](int i) { return i < stored ? trail.point(i).up : trail.transform().up(); };
    auto ageAt = [&](int i) {
        if (i >= stored) return 0.0f;
        // Age is the share of the trail's time used up: 0.6 seconds into a time of 1.2 gives 0.5.
        // The lower bound avoids dividing by zero, and the live end point has age 0.
        return Mathf::Clamp01((now - trail.point(i).birth) / std::max(trail.time, 1e-4f));
    };
    // Strips of several trails join through two repeated vertices (empty triangles).
    const bool joining = !trailVertices_.empty();
    // The second added vertex is a placeholder for the new trail's first vertex, not yet known.
    // After a strip of four vertices, index 4 repeats index 3, index 5 waits, and the new trail
    // starts at 6.
    if (joining) {
        trailVertices_.push_back(trailVertices_.back());
        trailVertices_.emplace_back();
    }
    const size_t firstNew = trailVertices_.size();
    Vec3 side(1.0f, 0.0f, 0.0f);
    for (int i = 0; i < count; ++i) {
        const Vec3 at = Vec3(positionAt(i) - view.position);
        // The direction runs from the previous point to the next; at the ends the point itself
        // stands in for the missing neighbour. Subtracting in double keeps short segments exact
        // far from the origin.
        const Vec3 tangent =
            Vec3(positionAt(std::min(i + 1, count - 1)) - positionAt(std::max(i - 1, 0)));
        // With the camera at the origin, at is the line of sight, so this cross product turns the
        // ribbon's width square to the viewer. The other alignment uses each point's up vector
        // instead.
        const Vec3 across = trail.alignment == TrailAlignment::View ? glm::cross(tangent, at)
                                                                    : glm::cross(upAt(i), tangent);
        // Coinciding points, or a trail running straight along the sight line, give no usable
        // direction. The previous point's side is then kept, which avoids normalizing a zero
        // vector.
        if (glm::dot(across, across) > 1e-12f) side = glm::normalize(across);
        const float age = ageAt(i);
        const float halfWidth = 0.5f * Mathf::LerpUnclamped(trail.startWidth, trail.endWidth, age);
        uint8_t rgba[4];
        ToBytes(Lerp(trail.startColor, trail.endColor, age), rgba);
        // Texture u advances evenly per point, not by length: with five points the third is at 0.5
        // however far apart they lie.
        const float u = static_cast<float>(i) / static_cast<float>(count - 1);
        for (float v : {0.0f, 1.0f}) {
            const Vec3 p = at + side * (v == 0.0f ? -halfWidth : halfWidth);
            trailVertices_.push_back({p.x, p.y, p.z, {rgba[0], rgba[1], rgba[2], rgba[3]}, u, v});
        }
    }
    // Fills the placeholder, which makes the triangles between the two trails empty.
    if (joining) trailVertices_[firstNew - 1] = trailVertices_[firstNew];
}

void EffectsPass::FlushTrails(BlendMode blend, FrameStats& stats) {
    if (trailVertices_.empty()) return;
    ApplyBlend(blend == BlendMode::Opaque ? BlendMode::Alpha : blend, false);
    Stream(trailBuffer_, trailVertices_.data(), trailVertices_.size() * sizeof(TrailVertex));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(trailVertices_.size()));
    stats.drawCalls++;
    // Counts vertex pairs, joins included: two trails of three points make 6 + 2 + 6 = 14 vertices
    // and add 7.
    stats.trailSegments += static_cast<int>(trailVertices_.size() / 2);
    trailVertices_.clear();
}

}  // namespace engine
