#pragma once
// An RGBA8 texture made by code (content/ and the interface make their own).
// Uploaded by the renderer at first use; shared like meshes.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture {
  public:
    enum class Wrap : uint8_t { Repeat, Clamp };
    enum class Filter : uint8_t { Linear, Nearest };

    // `rgba` holds width * height * 4 bytes, bottom row first.
    Texture(int width, int height, std::vector<uint8_t> rgba, Wrap wrap = Wrap::Repeat,
            Filter filter = Filter::Linear);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint8_t> rgba,
                                           Wrap wrap = Wrap::Repeat,
                                           Filter filter = Filter::Linear);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return rgba_; }
    uint32_t id() const { return id_; }

    // The GL texture, made on first call while a context is live.
    uint32_t Bind(uint32_t unit) const;

  private:
    int width_;
    int height_;
    std::vector<uint8_t> rgba_;
    Wrap wrap_;
    Filter filter_;
    uint32_t id_;
    mutable uint32_t handle_ = 0;
    mutable uint32_t context_ = 0;
};

}  // namespace engine
