/*
 * Makes the context for a window and keeps track of which one is live by number. Ids come from a
 * counter that only goes up, so an id remembered from an earlier context does not match a later
 * one.
 */
#include "engine/platform/gl_context.hpp"

#include <SDL.h>

#include "engine/platform/gl_api.hpp"

namespace engine {
namespace {

uint32_t liveId = 0;
uint32_t nextId = 1;

}  // namespace

void GlContext::RequestAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Anti-aliasing happens in the renderer's own targets, not the window's.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}

std::unique_ptr<GlContext> GlContext::Create(SDL_Window* window, bool vsync, std::string* error) {
    SDL_GLContext handle = SDL_GL_CreateContext(window);
    if (!handle) {
        *error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    // A driver may hand back another version than the one requested, so it is read back; if the
    // query fails, major stays 0 and is refused as well.
    int major = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    if (major < 3) {
        SDL_GL_DeleteContext(handle);
        *error = "no OpenGL ES 3.0 context: the driver offers an older version";
        return nullptr;
    }
    // A swap interval the driver refuses is not an error: the frame just runs unsynced.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    std::unique_ptr<GlContext> context(new GlContext(handle, nextId++));
    liveId = context->id_;
    // Needs a current context, which SDL_GL_CreateContext has just made this one. The result can
    // be null, which a string cannot be built from.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    context->rendererName_ = name ? name : "unknown";
    return context;
}

GlContext::~GlContext() {
    // A context destroyed after a newer one was made must leave the newer one's id in place.
    if (liveId == id_) liveId = 0;
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(handle_));
}

uint32_t GlContext::LiveId() {
    return liveId;
}

}  // namespace engine
