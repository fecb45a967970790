/*
 * Draws one lit quad over the whole window each time OnGUI runs, using a program, uniform block
 * and mesh of its own, so the renderer's shaders have no part in the result. The GL objects are
 * built on the first draw and again whenever the live context's id differs from the one they were
 * made in; that stored id also decides whether OnDestroy may delete them. The uniform block is
 * filled once with constants, while the colour and the model matrix are set on every draw. All of
 * it needs a current GL context, and a depth buffer already cleared to a value beyond the quad.
 */
#pragma once
// A full-screen quad shaded by a frozen copy of the renderer's lit program as
// it was when the fill floor was first measured: lighting and fog per pixel.
// The renderer's own shaders get cheaper over time; the floor must not move
// with them, or every ratio to it would measure a different thing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/platform/gl_api.hpp"
#include "engine/platform/gl_context.hpp"
#include "engine/render/renderer.hpp"

namespace bench {

namespace frozen {

// Spliced between the raw strings of both shaders by literal concatenation, since the two stages
// must declare the block identically to link. FrameBlock mirrors it member for member, so the two
// change together.
#define FROZEN_FRAME_BLOCK             \
    "layout(std140) uniform Frame {\n" \
    "  mat4 uViewProj;\n"              \
    "  vec4 uCameraRight;\n"           \
    "  vec4 uCameraUp;\n"              \
    "  vec4 uLightDirection;\n"        \
    "  vec4 uLightColor;\n"            \
    "  vec4 uAmbientSky;\n"            \
    "  vec4 uAmbientEquator;\n"        \
    "  vec4 uAmbientGround;\n"         \
    "  vec4 uFogColor;\n"              \
    "  vec4 uFog;\n"                   \
    "};\n"

// The #version directive follows the opening parenthesis directly because GLSL ES 3.00 accepts it
// only on the first line. The normal is divided by each axis's squared scale before the model
// matrix multiplies it: at scale 2 on x, a quarter times 2 gives the half that keeps it
// perpendicular. The 1e-8 floor prevents a division by zero on a flattened axis.
inline const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
)" FROZEN_FRAME_BLOCK R"(
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vObjectPosition;
out vec3 vRelative;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vec3 scale2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                     dot(model[2].xyz, model[2].xyz));
  vNormal = mat3(model) * (aNormal / max(scale2, vec3(1e-8)));
  vColor = aColor;
  vUv = aUv;
  vObjectPosition = aPosition;
  vRelative = world.xyz;
  gl_Position = uViewProj * world;
}
)";

// Texel returns white without sampling, so no texture has to be bound. With n.y at 0 the ambient
// term is the equator colour, and the head-on light adds 1, so red comes out as 0.6 * 1.114, about
// 0.67.
inline const char* const kFragment = R"(#version 300 es
precision highp float;
)" FROZEN_FRAME_BLOCK R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vObjectPosition;
in vec3 vRelative;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
vec4 Texel(vec2 uv) { return vec4(1.0); }
vec3 Ambient(vec3 n) {
  return n.y >= 0.0 ? mix(uAmbientEquator.rgb, uAmbientSky.rgb, n.y)
                    : mix(uAmbientEquator.rgb, uAmbientGround.rgb, -n.y);
}
vec3 Fog(vec3 c) {
  float keep = clamp((uFog.y - length(vRelative)) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
  return mix(c, mix(uFogColor.rgb, c, keep), uFog.z);
}
vec4 Lit(vec4 base) {
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, -uLightDirection.xyz), 0.0);
  vec3 light = Ambient(n) + uLightColor.rgb * diffuse;
  return vec4(Fog(base.rgb * light), base.a);
}
void main() {
  fragColor = Lit(vColor * uColor * Texel(vUv));
}
)";

#undef FROZEN_FRAME_BLOCK

// Uploaded byte for byte as the std140 block: a mat4 of 64 bytes and nine vec4 of 16 make 208,
// with no padding to account for.
struct FrameBlock {
    engine::Mat4 viewProjection{1.0f};
    engine::Vec4 cameraRight{1, 0, 0, 0};
    engine::Vec4 cameraUp{0, 1, 0, 0};
    engine::Vec4 lightDirection{0, 0, 1, 0};
    engine::Vec4 lightColor{1, 1, 1, 1};
    engine::Vec4 ambientSky{0.212f, 0.227f, 0.259f, 1};
    engine::Vec4 ambientEquator{0.114f, 0.125f, 0.133f, 1};
    engine::Vec4 ambientGround{0.047f, 0.043f, 0.035f, 1};
    engine::Vec4 fogColor{0.5f, 0.5f, 0.5f, 1};
    // Start, end and strength of the fog. With strength 0 the shader still works out the fog, but
    // the final mix returns the lit colour unchanged.
    engine::Vec4 fog{0, 300, 0, 0};
};

struct Vertex {
    float position[3];
    float normal[3];
    uint8_t color[4];
    float uv[2];
};

// The caller owns the returned shader and deletes it.
inline GLuint Compile(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) engine::Log::Error("frozen lit quad: a shader did not compile");
    return shader;
}

}  // namespace frozen

// Drawn after the cameras, straight into the window (the floor's quality
// draws there: full resolution, no samples), over the camera's clear.
class FrozenLitQuad : public engine::Component {
  public:
    void OnGUI() override {
        if (context_ != engine::GlContext::LiveId()) Build();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // With no renderer service the quad is drawn normally.
        const auto* renderer = gameObject().engine().FindService<engine::Renderer>();
        if (renderer && renderer->overdrawCounting()) {
            // Counted as the renderer counts: every pixel shaded once.
            glClearColor(1.0f / 255.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        // State is set in full here because earlier drawing may have left it otherwise. The quad's
        // depth of 0.5 in clip space becomes 0.75 under the default depth range, which passes
        // GL_LESS against a buffer cleared to 1.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glUseProgram(program_);
        glUniform4f(color_, 0.6f, 0.7f, 0.8f, 1.0f);
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBlock_);
        glBindVertexArray(vertexArray_);
        // An identity model matrix, one column per attribute from 4 to 7. No arrays are enabled
        // there, so the constant values apply; they belong to the context and not to the vertex
        // array, hence setting them on each draw.
        for (GLuint c = 0; c < 4; ++c) {
            engine::Vec4 column(0.0f);
            column[static_cast<int>(c)] = 1.0f;
            glVertexAttrib4f(4 + c, column.x, column.y, column.z, column.w);
        }
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
        glUseProgram(0);
        glDisable(GL_DEPTH_TEST);
    }

    void OnDestroy() override {
        // After a context change these names could belong to other objects, so they are left
        // alone.
        if (context_ != engine::GlContext::LiveId()) return;
        glDeleteProgram(program_);
        const GLuint buffers[] = {vertexBuffer_, indexBuffer_, frameBlock_};
        glDeleteBuffers(3, buffers);
        glDeleteVertexArrays(1, &vertexArray_);
    }

  private:
    void Build() {
        using frozen::Vertex;
        const GLuint vs = frozen::Compile(GL_VERTEX_SHADER, frozen::kVertex);
        const GLuint fs = frozen::Compile(GL_FRAGMENT_SHADER, frozen::kFragment);
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        // Attached shaders are only marked here and go when the program is deleted.
        glDeleteShader(vs);
        glDeleteShader(fs);
        // GLSL ES 3.00 cannot state a block's binding in the source, so it is tied here to point
        // 0, the one OnGUI binds the buffer to.
        glUniformBlockBinding(program_, glGetUniformBlockIndex(program_, "Frame"), 0);
        color_ = glGetUniformLocation(program_, "uColor");

        const frozen::FrameBlock block;
        glGenBuffers(1, &frameBlock_);
        glBindBuffer(GL_UNIFORM_BUFFER, frameBlock_);
        glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STATIC_DRAW);

        // Clip space, facing the viewer (normal towards -z, the light's way back).
        const Vertex vertices[] = {{{-1, -1, 0.5f}, {0, 0, -1}, {255, 255, 255, 255}, {0, 0}},
                                   {{1, -1, 0.5f}, {0, 0, -1}, {255, 255, 255, 255}, {1, 0}},
                                   {{1, 1, 0.5f}, {0, 0, -1}, {255, 255, 255, 255}, {1, 1}},
                                   {{-1, 1, 0.5f}, {0, 0, -1}, {255, 255, 255, 255}, {0, 1}}};
        // Both triangles share the diagonal from 0 to 2, and rasterization gives pixels on a
        // shared edge to just one of them, so none is shaded twice.
        const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
        glGenVertexArrays(1, &vertexArray_);
        glBindVertexArray(vertexArray_);
        glGenBuffers(1, &vertexBuffer_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
        const auto attribute = [](GLuint at, GLint size, GLenum type, GLboolean norm, size_t off) {
            glEnableVertexAttribArray(at);
            glVertexAttribPointer(at, size, type, norm, sizeof(Vertex),
                                  reinterpret_cast<void*>(off));
        };
        attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
        attribute(1, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, normal));
        // Normalized, so a byte of 255 reaches the shader as 1.0.
        attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
        attribute(3, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
        glGenBuffers(1, &indexBuffer_);
        // The vertex array records this binding, so it must be bound now and released before
        // another index buffer is.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
        glBindVertexArray(0);
        context_ = engine::GlContext::LiveId();
    }

    GLuint program_ = 0;
    GLint color_ = -1;
    GLuint frameBlock_ = 0;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    // Id of the context the names above were created in.
    uint32_t context_ = 0;
};

}  // namespace bench
