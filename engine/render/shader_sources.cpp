#include "engine/render/shader_sources.hpp"

namespace engine::shaders {

#define FRAME_BLOCK                                                           \
    "layout(std140) uniform Frame {\n"                                        \
    "  mat4 uViewProj;\n"                                                     \
    "  vec4 uCameraRight;\n"                                                  \
    "  vec4 uCameraUp;\n"                                                     \
    "  vec4 uLightDirection;\n" /* the way the light travels, world axes */   \
    "  vec4 uLightColor;\n"     /* colour times intensity */                  \
    "  vec4 uAmbientSky;\n"                                                   \
    "  vec4 uAmbientEquator;\n"                                               \
    "  vec4 uAmbientGround;\n"                                                \
    "  vec4 uFogColor;\n"                                                     \
    "  vec4 uFog;\n"        /* start, end, 1 when enabled */                  \
    "  vec4 uGlints[16];\n" /* two per glint: see engine/render/glints.hpp */ \
    "  vec4 uGlintCount;\n"                                                   \
    "};\n"

// Each instance's model matrix, one column per attribute.
#define INSTANCE_MODEL                        \
    "layout(location = 4) in vec4 aModel0;\n" \
    "layout(location = 5) in vec4 aModel1;\n" \
    "layout(location = 6) in vec4 aModel2;\n" \
    "layout(location = 7) in vec4 aModel3;\n"

// Ambient from the hemisphere the normal points into, plus the sun; and the
// share of a colour the fog keeps at a distance (unclamped, so that it
// interpolates exactly across a surface, and 1 without fog).
#define SHADING                                                                         \
    "vec3 Ambient(vec3 n) {\n"                                                          \
    "  return n.y >= 0.0 ? mix(uAmbientEquator.rgb, uAmbientSky.rgb, n.y)\n"            \
    "                    : mix(uAmbientEquator.rgb, uAmbientGround.rgb, -n.y);\n"       \
    "}\n"                                                                               \
    "vec3 Light(vec3 n) {\n"                                                            \
    "  return Ambient(n) + uLightColor.rgb * max(dot(n, -uLightDirection.xyz), 0.0);\n" \
    "}\n"                                                                               \
    "float FogKeep(float distance) {\n"                                                 \
    "  return uFog.z > 0.0 ? (uFog.y - distance) / max(uFog.y - uFog.x, 1e-4) : 1.0;\n" \
    "}\n"

// With VERTEX_SHADING the light and the fog are worked out per vertex: the
// plain surfaces are faceted (one normal per face) and cut small enough for
// fog to interpolate, so they look the same for a fraction of the work.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
)" INSTANCE_MODEL FRAME_BLOCK SHADING R"(
out vec4 vColor;
out vec2 vUv;
out vec3 vObjectPosition;
#ifdef VERTEX_SHADING
out vec3 vLight;
out float vFogKeep;
#ifdef GLOSSY
out vec3 vView;
#endif
#else
out vec3 vNormal;
out vec3 vRelative;
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // Inverse-transpose of a rotation-and-scale matrix without forming it.
  vec3 scale2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                     dot(model[2].xyz, model[2].xyz));
  vec3 normal = mat3(model) * (aNormal / max(scale2, vec3(1e-8)));
#ifdef VERTEX_SHADING
  vLight = Light(normalize(normal));
  vFogKeep = FogKeep(length(world.xyz));
#ifdef GLOSSY
  vView = world.xyz;
#endif
#else
  vNormal = normal;
  vRelative = world.xyz;
#endif
  vColor = aColor;
  vUv = aUv;
  vObjectPosition = aPosition;
  gl_Position = uViewProj * world;
}
)";

// Surfaces without a texture skip the lookup: most of this game's are plain.
#define TEXEL                                                 \
    "#ifdef TEXTURED\n"                                       \
    "vec4 Texel(vec2 uv) { return texture(uTexture, uv); }\n" \
    "#else\n"                                                 \
    "vec4 Texel(vec2 uv) { return vec4(1.0); }\n"             \
    "#endif\n"

#define LIT_COMMON                                                                    \
    "precision highp float;\n" FRAME_BLOCK SHADING                                    \
    "in vec4 vColor;\n"                                                               \
    "in vec2 vUv;\n"                                                                  \
    "in vec3 vObjectPosition;\n"                                                      \
    "#ifdef VERTEX_SHADING\n"                                                         \
    "in vec3 vLight;\n"                                                               \
    "in float vFogKeep;\n"                                                            \
    "vec3 Fog(vec3 c) { return mix(uFogColor.rgb, c, clamp(vFogKeep, 0.0, 1.0)); }\n" \
    "vec3 LightHere() { return vLight; }\n"                                           \
    "#else\n"                                                                         \
    "in vec3 vNormal;\n"                                                              \
    "in vec3 vRelative;\n" /* camera-relative position, exact per fragment */         \
    "vec3 Fog(vec3 c) {\n"                                                            \
    "  return mix(uFogColor.rgb, c, clamp(FogKeep(length(vRelative)), 0.0, 1.0));\n"  \
    "}\n"                                                                             \
    "vec3 LightHere() { return Light(normalize(vNormal)); }\n"                        \
    "#endif\n"                                                                        \
    "uniform vec4 uColor;\n"                                                          \
    "uniform sampler2D uTexture;\n"                                                   \
    "out vec4 fragColor;\n" TEXEL                                                     \
    "vec4 Lit(vec4 base) { return vec4(Fog(base.rgb * LightHere()), base.a); }\n"

// A glossy (wet) surface adds each glint: the light's mirror image, spread
// across and further along towards the viewer, as a wet road draws out a lamp.
const char* const kLitFragment = "#version 300 es\n" LIT_COMMON R"(
#ifdef GLOSSY
in vec3 vView;
uniform float uGloss;
vec3 Sheen() {
  vec3 d = normalize(vView);
  vec3 sum = vec3(0.0);
  int count = int(uGlintCount.x);
  for (int i = 0; i < count; ++i) {
    vec4 image = uGlints[2 * i];
    vec4 color = uGlints[2 * i + 1];
    float across = d.x * image.z - d.z * image.x;
    float along = d.y - image.y;
    float s = 1.0 / (1.0 + across * across * image.w + along * along * color.w);
    s *= s;
    sum += color.rgb * (s * s);
  }
  return sum * (uGloss * clamp(vFogKeep, 0.0, 1.0));
}
#endif
void main() {
  fragColor = Lit(vColor * uColor * Texel(vUv));
#ifdef GLOSSY
  fragColor.rgb += Sheen();
#endif
}
)";

// Skips ambient and diffuse light but still applies fog, so an unlit object fades out at the same
// distance as the lit ones beside it. It reads the same varyings as the lit version and therefore
// pairs with kMeshVertex too.
const char* const kUnlitFragment = "#version 300 es\n" LIT_COMMON R"(
void main() {
  vec4 base = vColor * uColor * Texel(vUv);
  fragColor = vec4(Fog(base.rgb), base.a);
}
)";

// Value noise over the object's own space, so the pattern sticks to the body
// as it moves. Fragments whose noise lies below "_Dissolve" are cut away: at 0
// nothing is, at 1 everything is; a thin glowing rim runs along the cut.
const char* const kDissolveFragment = "#version 300 es\n" LIT_COMMON R"(
uniform float uDissolve;
uniform float uNoiseScale;
uniform vec4 uEdgeColor;
float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float Noise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),
                 mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                 mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}
void main() {
  float n = clamp(Noise(vObjectPosition * uNoiseScale), 0.0, 0.999);
  if (n < uDissolve) discard;
  vec4 color = Lit(vColor * uColor * Texel(vUv));
  float rim = uDissolve > 0.0 ? 1.0 - smoothstep(0.0, 0.06, n - uDissolve) : 0.0;
  fragColor = vec4(mix(color.rgb, uEdgeColor.rgb, rim), color.a);
}
)";

// The sky is drawn after the opaque scene at the far plane, so it only fills
// what nothing else covered. Its colour runs from the ground colour below the
// horizon through the horizon colour to the main colour overhead; a textured
// sky is its texture (a baked sky carries its whole look, and it covers most
// of the screen, so every operation a pixel skips counts), veiled towards the
// main colour by one minus its alpha, as weather greys it over.
const char* const kSkyVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
)" INSTANCE_MODEL FRAME_BLOCK R"(
out vec3 vDirection;
out vec4 vColor;
out vec2 vUv;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vDirection = normalize(aPosition);  // unit length: half floats overflow on a big dome
  vColor = aColor;
  vUv = aUv;
  vec4 clip = uViewProj * world;
  gl_Position = clip.xyww;
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 vDirection;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform vec4 uHorizonColor;
uniform vec4 uGroundColor;
uniform sampler2D uTexture;
out vec4 fragColor;
)" TEXEL R"(
void main() {
#ifdef TEXTURED
  fragColor = vec4(mix(Texel(vUv).rgb, uColor.rgb, 1.0 - uColor.a), 1.0);
#else
  float h = clamp(normalize(vDirection).y, -1.0, 1.0);
  vec4 sky = h >= 0.0 ? mix(uHorizonColor, uColor, sqrt(h)) : mix(uHorizonColor, uGroundColor, sqrt(-h));
  fragColor = vec4((sky * vColor).rgb, 1.0);
#endif
}
)";

// One camera-facing quad per particle: corner per vertex, the rest per instance.
const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
)" FRAME_BLOCK R"(
out vec4 vColor;
out vec2 vUv;
void main() {
  vec3 world = aCenterSize.xyz + (aCorner.x * uCameraRight.xyz + aCorner.y * uCameraUp.xyz) * aCenterSize.w;
  vColor = aColor;
  vUv = aCorner + 0.5;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Without a texture a particle is a soft round spot.
const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uUseTexture;
out vec4 fragColor;
void main() {
  float spot = 1.0 - smoothstep(0.2, 1.0, length(vUv * 2.0 - 1.0));
  vec4 shape = mix(vec4(1.0, 1.0, 1.0, spot), texture(uTexture, vUv), uUseTexture);
  fragColor = vColor * shape;
}
)";

// There is no model matrix here: the vertices must already be in camera-relative space. Location 1
// stays unused because a ribbon has no normal. The UV's y must run from 0 at one edge to 1 at the
// other, as the fragment shader fades by it: y = 0.75 gives across = 0.5 and keeps 1 - 0.0625 =
// 0.9375 of the alpha, while either edge reaches 0.
const char* const kTrailVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
)" FRAME_BLOCK R"(
out vec4 vColor;
out vec2 vUv;
void main() {
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// The ribbon softens towards its two edges.
const char* const kTrailFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
  float across = abs(vUv.y * 2.0 - 1.0);
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - across * across * across * across));
}
)";

const char* const kCountFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
  fragColor = uColor;
}
)";

#undef LIT_COMMON
#undef SHADING
#undef TEXEL
#undef INSTANCE_MODEL
#undef FRAME_BLOCK

}  // namespace engine::shaders
