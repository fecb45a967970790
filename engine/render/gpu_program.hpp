#pragma once
// A linked GLSL program with the uniform locations the renderer sets.
#include <cstdint>
#include <string>

namespace engine {

class GpuProgram {
  public:
    GpuProgram() = default;
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    // Compiles and links; false with the compiler's log in `error`. `defines`
    // (lines such as "#define TEXTURED\n") go right after each source's
    // #version line.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string* error,
               const char* defines = "");
    uint32_t handle() const { return program_; }

    // Locations, -1 where the program lacks the uniform.
    int color = -1;
    int texture = -1;
    int useTexture = -1;
    int dissolve = -1;
    int noiseScale = -1;
    int edgeColor = -1;
    int horizonColor = -1;
    int groundColor = -1;
    int gloss = -1;

  private:
    uint32_t program_ = 0;
};

}  // namespace engine
