#pragma once
// Where a frame's scene is drawn: straight into the window when it is drawn at
// the window's size without anti-aliasing; otherwise into our own buffers at
// the render resolution (multisampled when asked), then resolved and scaled
// into the window.
#include <cstdint>

namespace engine {

class FrameTargets {
  public:
    FrameTargets() = default;
    ~FrameTargets();
    FrameTargets(const FrameTargets&) = delete;
    FrameTargets& operator=(const FrameTargets&) = delete;

    // Makes the buffers fit; cheap when nothing changed.
    void Prepare(int renderWidth, int renderHeight, int outputWidth, int outputHeight, int samples);
    // Binds the framebuffer the scene is drawn into.
    void BindScene() const;
    // Copies the scene into the window's framebuffer and leaves that bound.
    void Resolve() const;
    // How a scene drawn smaller than the window is scaled up: smoothly, or
    // each pixel repeated (cheaper where the blit is done in software).
    void SetSmoothUpscale(bool smooth) { smoothUpscale_ = smooth; }

    int renderWidth() const { return renderWidth_; }
    int renderHeight() const { return renderHeight_; }
    int samples() const { return samples_; }
    bool direct() const { return sceneFbo_ == 0; }

  private:
    struct Target {
        uint32_t fbo = 0;
        uint32_t color = 0;
        uint32_t depth = 0;
    };
    static Target Make(int width, int height, int samples, bool withDepth);
    static void Release(Target& target);
    void ReleaseAll();

    Target scene_;
    mutable Target resolve_;  // single-sampled copy of a multisampled scene, when needed
    // A multisampled scene the window's size resolves straight into the window
    // where the driver allows it (same colour format); found out on first use.
    mutable bool directResolveTried_ = false;
    mutable bool directResolve_ = false;
    uint32_t sceneFbo_ = 0;
    int renderWidth_ = 0;
    int renderHeight_ = 0;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    int samples_ = -1;
    uint32_t context_ = 0;
    bool smoothUpscale_ = true;
};

}  // namespace engine
