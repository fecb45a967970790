/*
 * Keeps the offscreen framebuffers a scene is drawn into and moves the finished picture to the
 * window. The order is Prepare, BindScene, the drawing, then Resolve; Prepare rebuilds only when a
 * size, the sample count or the live GL context has changed. A zero sceneFbo_ means drawing goes
 * to framebuffer 0, which leaves Resolve nothing to do. Resolve makes resolve_ itself, the first
 * time a multisampled scene needs it.
 */
#include "engine/render/frame_targets.hpp"

#include "engine/platform/gl_api.hpp"
#include "engine/platform/gl_context.hpp"

namespace engine {

FrameTargets::~FrameTargets() {
    ReleaseAll();
}

FrameTargets::Target FrameTargets::Make(int width, int height, int samples, bool withDepth) {
    Target t;
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glGenRenderbuffers(1, &t.color);
    glBindRenderbuffer(GL_RENDERBUFFER, t.color);
    // Zero samples gives ordinary single-sampled storage, so the same call serves both kinds of
    // target.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
    if (withDepth) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width,
                                         height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    return t;
}

void FrameTargets::Release(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteRenderbuffers(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    t = Target{};
}

void FrameTargets::ReleaseAll() {
    // GL names belong to the context that made them. After a context change the same numbers may
    // name other objects, so they are then forgotten without being deleted.
    if (context_ == GlContext::LiveId()) {
        Release(scene_);
        Release(resolve_);
    }
    scene_ = resolve_ = Target{};
    sceneFbo_ = 0;
}

void FrameTargets::Prepare(int renderWidth, int renderHeight, int outputWidth, int outputHeight,
                           int samples) {
    // samples_ starts at -1, so a first call with zero or more samples gets past this test.
    if (renderWidth == renderWidth_ && renderHeight == renderHeight_ &&
        outputWidth == outputWidth_ && outputHeight == outputHeight_ && samples == samples_ &&
        context_ == GlContext::LiveId()) {
        return;
    }
    ReleaseAll();
    renderWidth_ = renderWidth;
    renderHeight_ = renderHeight;
    outputWidth_ = outputWidth;
    outputHeight_ = outputHeight;
    samples_ = samples;
    context_ = GlContext::LiveId();
    const bool sameSize = renderWidth == outputWidth && renderHeight == outputHeight;
    if (sameSize && samples == 0) return;  // draw straight into the window
    scene_ = Make(renderWidth, renderHeight, samples, true);
    sceneFbo_ = scene_.fbo;
    // New buffers may have another sample count, so Resolve tries the direct blit afresh.
    directResolveTried_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTargets::BindScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
}

void FrameTargets::Resolve() const {
    if (sceneFbo_ == 0) return;
    const bool sameSize = renderWidth_ == outputWidth_ && renderHeight_ == outputHeight_;
    if (samples_ > 0 && sameSize && (directResolve_ || !directResolveTried_)) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        if (!directResolveTried_) {
            // Old errors are drained first, so the check after the blit reports on the blit alone.
            while (glGetError() != GL_NO_ERROR) {
            }
        }
        glBlitFramebuffer(0, 0, renderWidth_, renderHeight_, 0, 0, outputWidth_, outputHeight_,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        if (!directResolveTried_) {
            directResolveTried_ = true;
            directResolve_ = glGetError() == GL_NO_ERROR;
        }
        if (directResolve_) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return;
        }
    }
    // A multisampled picture resolves at its own size first; scaling comes after.
    if (samples_ > 0 && !resolve_.fbo) resolve_ = Make(renderWidth_, renderHeight_, 0, false);
    // Make binds its new framebuffer for both reading and drawing, so the read binding has to be
    // set after it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo);
    if (samples_ > 0) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.fbo);
        glBlitFramebuffer(0, 0, renderWidth_, renderHeight_, 0, 0, renderWidth_, renderHeight_,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolve_.fbo);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // With a 1280x720 scene at 4 samples and a 1920x1080 window, the blit above keeps 1280x720 and
    // this one scales by 1.5.
    glBlitFramebuffer(0, 0, renderWidth_, renderHeight_, 0, 0, outputWidth_, outputHeight_,
                      GL_COLOR_BUFFER_BIT, sameSize || !smoothUpscale_ ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
