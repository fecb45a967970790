#pragma once
// A set of layers (0..31), one bit per layer, as designers pick them for
// physics filtering and camera culling.
#include <cstdint>

namespace engine {

struct LayerMask {
    uint32_t value = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {IsLayer(layer) ? 1u << layer : 0u}; }
    static constexpr bool IsLayer(int layer) { return layer >= 0 && layer < 32; }

    constexpr bool Contains(int layer) const { return IsLayer(layer) && ((value >> layer) & 1u); }
    constexpr LayerMask With(int layer) const { return {value | Of(layer).value}; }
    constexpr LayerMask Without(int layer) const { return {value & ~Of(layer).value}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
