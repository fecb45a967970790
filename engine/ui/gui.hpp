#pragma once
// Immediate-mode labels for OnGUI: a text in a screen rectangle, in pixels with
// the origin at the top left, drawn above every canvas this frame only.
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {

struct GuiRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

struct GuiStyle {
    TextSettings settings{.font = FontFace::BodyBold,
                          .size = 18.0f,
                          .alignment = TextAnchor::UpperLeft,
                          .wrap = true};
    Color color{1.0f};
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.6f};
};

namespace GUI {
// Labels of a higher depth are drawn below those of a lower one.
void SetDepth(int depth);
int depth();
void Label(const GuiRect& rect, std::string_view text);
void Label(const GuiRect& rect, std::string_view text, const GuiStyle& style);
}  // namespace GUI

}  // namespace engine
