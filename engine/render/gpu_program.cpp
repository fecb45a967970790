/*
 * Compiles a vertex and a fragment shader, links them and looks up the uniforms the renderer sets.
 * Build goes through Compile for each stage, and any failure puts the GL log in the caller's
 * string, removes what was created so far and returns false. The locations are filled in only
 * after a successful link.
 */
#include "engine/render/gpu_program.hpp"

#include <vector>

#include "engine/platform/gl_api.hpp"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // At least one zeroed byte, so an empty log still reads as a terminated, empty string.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return std::string(log.data());
}

GLuint Compile(GLenum stage, const char* source, std::string* error) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        *error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                 InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GpuProgram::~GpuProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GpuProgram::Build(const char* vertexSource, const char* fragmentSource, std::string* error,
                       const char* defines) {
    // In "#version 300 es\n..." the newline is at index 15, so the defines go in at 16. GLSL wants
    // #version ahead of them. A source without a newline gets them at the very front.
    const auto withDefines = [defines](std::string source) {
        return source.insert(source.find('\n') + 1, defines);
    };
    GLuint vs = Compile(GL_VERTEX_SHADER, withDefines(vertexSource).c_str(), error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, withDefines(fragmentSource).c_str(), error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them once the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        *error = "link: " + InfoLog(program_, true);
        glDeleteProgram(program_);
        program_ = 0;  // a program that failed to link is no program
        return false;
    }
    const GLuint frame = glGetUniformBlockIndex(program_, "Frame");
    // The "Frame" uniform block reads from binding point 0; a program without that block skips
    // this.
    if (frame != GL_INVALID_INDEX) glUniformBlockBinding(program_, frame, 0);
    color = glGetUniformLocation(program_, "uColor");
    texture = glGetUniformLocation(program_, "uTexture");
    useTexture = glGetUniformLocation(program_, "uUseTexture");
    dissolve = glGetUniformLocation(program_, "uDissolve");
    noiseScale = glGetUniformLocation(program_, "uNoiseScale");
    edgeColor = glGetUniformLocation(program_, "uEdgeColor");
    horizonColor = glGetUniformLocation(program_, "uHorizonColor");
    groundColor = glGetUniformLocation(program_, "uGroundColor");
    gloss = glGetUniformLocation(program_, "uGloss");
    // glUniform1i acts on the program in use, so it must be current while the sampler is pointed
    // at texture unit 0.
    glUseProgram(program_);
    if (texture >= 0) glUniform1i(texture, 0);
    glUseProgram(0);
    return true;
}

}  // namespace engine
