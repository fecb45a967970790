#pragma once
// GLSL ES 3.00 sources of the renderer's programs. Every program reads the
// per-camera block "Frame" (binding 0); positions arrive camera-relative, so
// the camera sits at the origin of the space the shaders see.
namespace engine::shaders {

// Attribute locations shared by the C++ side and the sources.
enum Attribute : unsigned {
    kPosition = 0,
    kNormal = 1,
    kColor = 2,
    kUv = 3,
    kModel0 = 4,  // model matrix columns 0..3 at 4, 5, 6, 7 (one per instance)
};

extern const char* const kMeshVertex;
extern const char* const kLitFragment;
extern const char* const kUnlitFragment;
extern const char* const kDissolveFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kTrailVertex;
extern const char* const kTrailFragment;
// Adds a constant per fragment: counts how often each pixel is shaded.
extern const char* const kCountFragment;

}  // namespace engine::shaders
