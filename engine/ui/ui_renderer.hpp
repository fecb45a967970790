#pragma once
// Draws a batch with OpenGL ES 3.0: one program, one vertex buffer, the atlas
// texture, one draw call per batch. Needs the GL context current when made,
// used and destroyed.
#include <cstdint>

#include "engine/render/gpu_program.hpp"
#include "engine/ui/sdf_atlas.hpp"
#include "engine/ui/ui_batch.hpp"

namespace engine::ui {

class UiRenderer {
  public:
    explicit UiRenderer(const SdfAtlas& atlas);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool ok() const { return program_.handle() != 0; }
    // Draws over whatever is in the bound framebuffer; returns the draw calls made.
    int Draw(const UiBatch& batch, int framebufferWidth, int framebufferHeight);

  private:
    GpuProgram program_;
    uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0, texture_ = 0;
    int screenUniform_ = -1;
};

}  // namespace engine::ui
