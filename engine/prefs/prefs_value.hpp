#pragma once
// What one preferences key holds: a 32-bit int or a 32-bit float, never both.
#include <bit>
#include <cstdint>

namespace engine {

enum class PrefKind : std::uint8_t { Int = 0, Float = 1 };

struct PrefValue {
    PrefKind kind = PrefKind::Int;
    std::int32_t intValue = 0;
    float floatValue = 0.0f;

    static PrefValue Int(std::int32_t value) { return {PrefKind::Int, value, 0.0f}; }
    static PrefValue Float(float value) { return {PrefKind::Float, 0, value}; }

    // Bitwise for floats, so writing -0.0 over 0.0 (or a NaN) still counts as a change.
    bool SameAs(const PrefValue& other) const {
        return kind == other.kind && intValue == other.intValue &&
               std::bit_cast<std::uint32_t>(floatValue) ==
                   std::bit_cast<std::uint32_t>(other.floatValue);
    }
};

}  // namespace engine
