#pragma once
// Draws a batch with OpenGL ES 3.0: one vertex buffer, the atlas texture, and
// a draw call for each stretch of shapes or of atlas quads, each with its own
// program. Needs the GL context current when made, used and destroyed.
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

    bool ok() const { return shapes_.handle() != 0 && atlas_.handle() != 0; }
    // Draws over whatever is in the bound framebuffer; returns the draw calls made.
    int Draw(const UiBatch& batch, int framebufferWidth, int framebufferHeight);

  private:
    GpuProgram shapes_;
    GpuProgram atlas_;
    uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0, texture_ = 0;
    int shapesScreen_ = -1, atlasScreen_ = -1;
};

}  // namespace engine::ui
