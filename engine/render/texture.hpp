#pragma once
// An RGBA8 texture made by code (content/ and the interface make their own).
// Uploaded by the renderer at first use; shared like meshes.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace engine {

class Texture {
  public:
    enum class Wrap : uint8_t { Repeat, Clamp };
    // Linear is mipmapped; Magnified skips the mipmaps (and their making at
    // upload) for textures that are only ever drawn larger than they are.
    enum class Filter : uint8_t { Linear, Nearest, Magnified };

    // `rgba` holds width * height * 4 bytes, bottom row first.
    Texture(int width, int height, std::vector<uint8_t> rgba, Wrap wrap = Wrap::Repeat,
            Filter filter = Filter::Linear);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint8_t> rgba,
                                           Wrap wrap = Wrap::Repeat,
                                           Filter filter = Filter::Linear);

    using Bake = std::function<std::vector<uint8_t>()>;
    // A texture whose pixels `bake` makes when they are first wanted: Prepare
    // starts it on a thread of its own, and the first use waits only for what
    // is not done yet (or bakes there and then). The pixels go once the driver
    // has its copy (another context bakes them again), so a texture that is
    // not on show holds nothing once Released.
    static std::shared_ptr<Texture> CreateBaked(int width, int height, Bake bake,
                                                Wrap wrap = Wrap::Repeat,
                                                Filter filter = Filter::Linear);
    // Starts the bake in the background unless its pixels are had or under way.
    void Prepare() const;
    // Lets the pixels and the driver's copy go; the next use bakes again. A
    // texture made from pixels keeps them.
    void Release() const;
    // Pixels or a driver copy are held, or a bake is under way.
    bool held() const { return pending_.valid() || !rgba_.empty() || handle_ != 0; }

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t id() const { return id_; }

    // The GL texture, made on first call while a context is live.
    uint32_t Bind(uint32_t unit) const;

  private:
    Texture(int width, int height, Bake bake, Wrap wrap, Filter filter);
    // The pixels to upload, checked against the size; white when they do not match.
    const std::vector<uint8_t>& PixelsForUpload() const;
    void Upload() const;

    mutable int width_;
    mutable int height_;
    mutable std::vector<uint8_t> rgba_;
    Bake bake_;
    mutable std::future<std::vector<uint8_t>> pending_;
    Wrap wrap_;
    Filter filter_;
    uint32_t id_;
    mutable uint32_t handle_ = 0;
    mutable uint32_t context_ = 0;
};

}  // namespace engine
