/*
 * Keeps a texture's pixels on the CPU until a Bind finds no GL texture for the live context, then
 * uploads them. Pixels are either handed in and kept, or baked on demand and dropped after each
 * upload. The GL name is stored with the id of the context that made it and counts only while that
 * context is live. The const methods change this state without a lock.
 */
#include "engine/render/texture.hpp"

#include <atomic>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/platform/gl_api.hpp"
#include "engine/platform/gl_context.hpp"

namespace engine {
namespace {

std::atomic<uint32_t> nextTextureId{1};

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, Wrap wrap, Filter filter)
    : width_(width),
      height_(height),
      rgba_(std::move(rgba)),
      wrap_(wrap),
      filter_(filter),
      id_(nextTextureId++) {
    // Checks the size now, so width() and height() are already corrected before the first upload.
    PixelsForUpload();
}

Texture::Texture(int width, int height, Bake bake, Wrap wrap, Filter filter)
    : width_(width),
      height_(height),
      bake_(std::move(bake)),
      wrap_(wrap),
      filter_(filter),
      id_(nextTextureId++) {}

std::shared_ptr<Texture> Texture::CreateBaked(int width, int height, Bake bake, Wrap wrap,
                                              Filter filter) {
    // make_shared cannot reach the private constructor.
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(bake), wrap, filter));
}

void Texture::Prepare() const {
    if (!bake_ || pending_.valid() || !rgba_.empty() || handle_ != 0) return;
    pending_ = std::async(std::launch::async, bake_);
}

void Texture::Release() const {
    if (!bake_) return;
    // Waits for a running bake to finish and discards its pixels.
    if (pending_.valid()) pending_.get();
    // Swapping with an empty vector frees the memory, which clear() would keep as capacity.
    std::vector<uint8_t>().swap(rgba_);
    if (handle_ != 0 && context_ == GlContext::LiveId()) glDeleteTextures(1, &handle_);
    handle_ = 0;
}

const std::vector<uint8_t>& Texture::PixelsForUpload() const {
    if (pending_.valid()) {
        rgba_ = pending_.get();
    } else if (rgba_.empty() && bake_) {
        rgba_ = bake_();
    }
    // Negative sides count as zero, since casting them to size_t would give a huge number. A 4 by
    // 2 texture needs 32 bytes.
    const size_t expected = static_cast<size_t>(width_ > 0 ? width_ : 0) *
                            static_cast<size_t>(height_ > 0 ? height_ : 0) * 4;
    if (expected == 0 || rgba_.size() != expected) {
        Log::Warn("texture data does not match its size; using a white pixel");
        width_ = height_ = 1;
        rgba_.assign(4, 255);
    }
    return rgba_;
}

// Destroying a pending future from std::async also blocks until its bake ends.
Texture::~Texture() {
    if (handle_ != 0 && context_ == GlContext::LiveId()) glDeleteTextures(1, &handle_);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint8_t> rgba,
                                         Wrap wrap, Filter filter) {
    return std::make_shared<Texture>(width, height, std::move(rgba), wrap, filter);
}

uint32_t Texture::Bind(uint32_t unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    // Under another context the old name could belong to a different texture, so the pixels are
    // uploaded afresh. Upload leaves the new texture bound.
    if (handle_ == 0 || context_ != GlContext::LiveId()) {
        Upload();
    } else {
        glBindTexture(GL_TEXTURE_2D, handle_);
    }
    return handle_;
}

void Texture::Upload() const {
    const std::vector<uint8_t>& pixels = PixelsForUpload();
    glGenTextures(1, &handle_);
    context_ = GlContext::LiveId();
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    const GLint wrap = wrap_ == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const bool nearest = filter_ == Filter::Nearest;
    const bool mipmapped = filter_ == Filter::Linear;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    // GL's default minifying filter expects mipmaps, so a texture without them must set another or
    // it is incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_LINEAR : (nearest ? GL_NEAREST : GL_LINEAR));
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    // A baked texture can bake again; only the driver's copy stays.
    if (bake_) std::vector<uint8_t>().swap(rgba_);
}

}  // namespace engine
