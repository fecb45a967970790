#pragma once
// What an image draws: procedural shapes (a rectangle with rounded corners and
// a border, a circle, a vertical gradient) or one of the registered icons.
#include "engine/ui/icons.hpp"

namespace engine {

struct Sprite {
    enum class Kind { Rectangle, Circle, Icon };
    Kind kind = Kind::Rectangle;
    float cornerRadius = 0.0f;  // layout units
    float borderWidth = 0.0f;   // layout units
    Color borderColor{1.0f};
    // A gradient runs from the top colour to the bottom one; both are multiplied
    // with the image's colour. White on both means a plain fill.
    Color gradientTop{1.0f};
    Color gradientBottom{1.0f};
    IconId icon;

    static Sprite Rounded(float radius, float border = 0.0f, Color borderColor = Color{1.0f}) {
        return {.cornerRadius = radius, .borderWidth = border, .borderColor = borderColor};
    }
    static Sprite MakeCircle(float border = 0.0f, Color borderColor = Color{1.0f}) {
        return {.kind = Kind::Circle, .borderWidth = border, .borderColor = borderColor};
    }
    static Sprite Gradient(Color top, Color bottom, float radius = 0.0f) {
        return {.cornerRadius = radius, .gradientTop = top, .gradientBottom = bottom};
    }
    static Sprite MakeIcon(IconId i) { return {.kind = Kind::Icon, .icon = i}; }
};

}  // namespace engine
