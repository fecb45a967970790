/*
 * Turns a UiBatch into OpenGL draw calls. The constructor builds a shape program and an atlas
 * program from one vertex shader, uploads the atlas texture and records the vertex layout in a
 * vertex array. Draw then refills the buffers and walks the batch's runs in order, picking the
 * program each run asks for. ok() guards both Draw and the destructor, so without both programs
 * nothing is drawn or deleted.
 */
#include "engine/ui/ui_renderer.hpp"

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"

namespace engine::ui {
namespace {

// Maps framebuffer pixels, y up, to clip space: on a screen 1280 wide, x = 640 gives 640 / 1280 *
// 2 - 1 = 0, the middle. Locations 0 to 4 must match the Attribute calls in the constructor.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aColor2;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vShape;
out vec4 vColor;
out vec4 vColor2;
void main() {
    vUv = aUv;
    vShape = aShape;
    vColor = aColor;
    vColor2 = aColor2;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes are rounded boxes measured in pixels from their centre, with an
// optional border. Output is premultiplied.
constexpr const char* kShapeFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vShape;
in vec4 vColor;
in vec4 vColor2;
out vec4 oColor;
float roundedBox(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    float d = roundedBox(vUv, vShape.xy, vShape.z);
    vec4 c = vColor;
    if (vShape.w > 0.0) c = mix(vColor2, vColor, clamp(0.5 - (d + vShape.w), 0.0, 1.0));
    oColor = c * clamp(0.5 - d, 0.0, 1.0);
}
)";

// Atlas quads are distance fields whose edge sits at 0.5.
constexpr const char* kAtlasFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() {
    float d = texture(uAtlas, vUv).r;
    float w = max(fwidth(d), 1e-4);
    oColor = vColor * clamp((d - 0.5) / w + 0.5, 0.0, 1.0);
}
)";

// Records into the bound vertex array, and ties the attribute to the buffer then bound to
// GL_ARRAY_BUFFER, so both must be bound first. The offset is in bytes from the start of a
// UiVertex.
void Attribute(GLuint index, GLint size, GLenum type, bool normalized, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
}

// Restores the few pieces of state the interface changes, for the renderer's sake.
struct SavedState {
    // These initialisers read the state at construction, so the object must exist before the first
    // glDisable in Draw.
    GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
    GLboolean cullFace = glIsEnabled(GL_CULL_FACE);
    GLboolean blend = glIsEnabled(GL_BLEND);
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    ~SavedState() {
        auto set = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
        set(GL_DEPTH_TEST, depthTest);
        set(GL_CULL_FACE, cullFace);
        set(GL_BLEND, blend);
        set(GL_SCISSOR_TEST, scissor);
        // Unbound so that a later element buffer binding elsewhere does not replace the one stored
        // in this vertex array.
        glBindVertexArray(0);
    }
};

}  // namespace

UiRenderer::UiRenderer(const SdfAtlas& atlas) {
    std::string error;
    if (!shapes_.Build(kVertexShader, kShapeFragment, &error) ||
        !atlas_.Build(kVertexShader, kAtlasFragment, &error)) {
        Log::Error("ui: shader program does not build: " + error);
        // Leaves the texture, vertex array and buffer names at 0.
        return;
    }
    shapesScreen_ = glGetUniformLocation(shapes_.handle(), "uScreen");
    atlasScreen_ = glGetUniformLocation(atlas_.handle(), "uScreen");
    // glUniform1i acts on the program in use. The sampler keeps unit 0 from here on, the unit Draw
    // binds the atlas to.
    glUseProgram(atlas_.handle());
    glUniform1i(glGetUniformLocation(atlas_.handle(), "uAtlas"), 0);

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows of one-byte texels are tightly packed. With the default alignment of 4, a width of 30
    // would be read as rows of 32 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, atlas.texels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers this binding, so Draw gets the index buffer back by binding the
    // vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    Attribute(0, 2, GL_FLOAT, false, offsetof(UiVertex, position));
    Attribute(1, 2, GL_FLOAT, false, offsetof(UiVertex, uv));
    Attribute(2, 4, GL_FLOAT, false, offsetof(UiVertex, shape));
    // Four bytes, normalized: 255 reaches the shader as 1.0.
    Attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color));
    Attribute(4, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color2));
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    if (!ok()) return;
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &texture_);
}

int UiRenderer::Draw(const UiBatch& batch, int width, int height) {
    // Leaves before any GL call. A zero size would also divide by zero in the vertex shader.
    if (!ok() || batch.empty() || width <= 0 || height <= 0) return 0;
    SavedState saved;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The shaders' colours are already multiplied by coverage, so the source factor is one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const auto& [program, uniform] :
         {std::pair{&shapes_, shapesScreen_}, std::pair{&atlas_, atlasScreen_}}) {
        glUseProgram(program->handle());
        glUniform2f(uniform, static_cast<float>(width), static_cast<float>(height));
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    // Orphan and refill each frame: the driver never waits on last frame's data.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(UiVertex)),
                 batch.vertices().data(), GL_STREAM_DRAW);
    // Lands in ibo_ through the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batch.indices().size() * sizeof(uint32_t)),
                 batch.indices().data(), GL_STREAM_DRAW);
    const std::vector<UiDrawRun> runs = batch.DrawRuns();
    // Run order is drawing order: later runs blend over earlier ones, so runs must not be
    // regrouped by program.
    for (const UiDrawRun& run : runs) {
        glUseProgram(run.atlas ? atlas_.handle() : shapes_.handle());
        // The last argument is a byte offset into the index buffer: firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(uint32_t)));
    }
    return static_cast<int>(runs.size());
}

}  // namespace engine::ui
