#pragma once
// Colours written the way an artist picks them, and the few shared tones
// that keep every model in one look.
#include <cstdint>

#include "engine/core/math.hpp"

namespace content {

constexpr engine::Color Hex(uint32_t rgb, float alpha = 1.0f) {
    return engine::Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                         static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(rgb & 0xFF) / 255.0f, alpha);
}

namespace tone {
inline constexpr engine::Color kWhite = Hex(0xFFFFFF);
// Paintable surfaces are white so the material colour shows unchanged;
// slightly grey panels take a darker shade of the same paint.
inline constexpr engine::Color kPaint = Hex(0xFFFFFF);
inline constexpr engine::Color kPaintShade = Hex(0xC8C8C8);
inline constexpr engine::Color kTrim = Hex(0x1B1D22);       // black plastics
inline constexpr engine::Color kUnderbody = Hex(0x101114);  // wheel wells, chassis
inline constexpr engine::Color kGrille = Hex(0x0C0D10);
inline constexpr engine::Color kChrome = Hex(0xB9C0C8);
inline constexpr engine::Color kTyre = Hex(0x1A1A1C);
inline constexpr engine::Color kTyreWall = Hex(0x2A2A2E);
inline constexpr engine::Color kGlass = Hex(0x1E2A38);
inline constexpr engine::Color kGlassHigh = Hex(0x4A6278);  // upper glass catches the sky
inline constexpr engine::Color kHeadlight = Hex(0xF4F8FF);
inline constexpr engine::Color kTailLens = Hex(0x6A0E12);   // unlit tail lamp
inline constexpr engine::Color kBrakeLamp = Hex(0xFF2A20);  // lit brake lamp
inline constexpr engine::Color kIndicator = Hex(0xFF9A1A);
inline constexpr engine::Color kPlate = Hex(0xF2F2EA);
inline constexpr engine::Color kPlateRear = Hex(0xF7D23A);
}  // namespace tone

}  // namespace content
