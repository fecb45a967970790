#pragma once
// An OpenGL ES 3.0 context on an SDL window. GPU objects remember the id of
// the context they were made in, so ones that outlive it are dropped without
// calling into a dead context.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class GlContext {
  public:
    // Asks SDL for an ES 3.0 context; call before the window is created.
    static void RequestAttributes();
    // Returns nullptr with the reason in `error` when no context can be had.
    static std::unique_ptr<GlContext> Create(SDL_Window* window, bool vsync, std::string* error);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // The id of the live context, 0 when there is none.
    static uint32_t LiveId();
    const std::string& rendererName() const { return rendererName_; }

  private:
    GlContext(void* handle, uint32_t id) : handle_(handle), id_(id) {}
    void* handle_;
    uint32_t id_;
    std::string rendererName_;
};

}  // namespace engine
