#include "engine/core/asset_file.hpp"

#include <SDL.h>

namespace engine {

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (stream == nullptr) return std::nullopt;
    std::vector<uint8_t> bytes;
    // Streams that cannot tell their size (pipes) are read in chunks until they end.
    if (const Sint64 size = SDL_RWsize(stream); size > 0) bytes.reserve(static_cast<size_t>(size));
    uint8_t chunk[64 * 1024];
    while (const size_t n = SDL_RWread(stream, chunk, 1, sizeof chunk))
        bytes.insert(bytes.end(), chunk, chunk + n);
    SDL_RWclose(stream);
    return bytes;
}

}  // namespace engine
