#pragma once
// The house look and builders for common widgets, so every screen shares it:
// bold condensed display type, dark translucent rounded panels and one warm
// accent colour. Builders must run where objects may be created (a scene
// builder, or a component at run time).
#include <optional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace UiTheme {
inline constexpr Color kAccent{1.0f, 0.64f, 0.12f, 1.0f};
inline constexpr Color kAccentDeep{0.96f, 0.38f, 0.06f, 1.0f};
inline constexpr Color kPanel{0.05f, 0.07f, 0.12f, 0.82f};
inline constexpr Color kPanelEdge{1.0f, 1.0f, 1.0f, 0.10f};
inline constexpr Color kGlass{1.0f, 1.0f, 1.0f, 0.12f};
inline constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.16f};
inline constexpr Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kTextDim{0.70f, 0.74f, 0.82f, 1.0f};
inline constexpr Color kInk{0.09f, 0.06f, 0.03f, 1.0f};  // text on the accent
inline constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.45f};
inline constexpr float kPanelRadius = 28.0f;
inline constexpr float kButtonRadius = 22.0f;
}  // namespace UiTheme

// Where an element sits in its parent, as a rectangle transform takes it.
struct UiPlace {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0.0f};
    Vec2 size{100.0f};
    bool fullBleed = false;

    // Fixed size at a normalised point of the parent, the pivot there too.
    static UiPlace At(Vec2 anchor, Vec2 size, Vec2 position = Vec2{0.0f}) {
        return {anchor, anchor, anchor, position, size};
    }
    // The parent's whole rectangle less the insets.
    static UiPlace Fill(Vec2 insetMin = Vec2{0.0f}, Vec2 insetMax = Vec2{0.0f}) {
        return {Vec2{0.0f}, Vec2{1.0f}, Vec2{0.5f}, (insetMin - insetMax) * 0.5f,
                -(insetMin + insetMax)};
    }
    // The whole screen, safe-area insets included: for a canvas's backdrop or dim.
    static UiPlace FullScreen() {
        UiPlace p = Fill();
        p.fullBleed = true;
        return p;
    }
};

namespace UiKit {
GameObject& Element(const std::string& name, GameObject& parent, const UiPlace& place);
// A root canvas laid out for a 1920 x 1080 landscape screen.
Canvas& CreateCanvas(const std::string& name, int sortOrder = 0);
Image& Panel(GameObject& parent, const UiPlace& place, const std::string& name = "Panel");
Text& Label(GameObject& parent, const UiPlace& place, const std::string& text,
            FontFace font = FontFace::Display, float size = 48.0f, Color color = UiTheme::kText,
            TextAnchor alignment = TextAnchor::MiddleCenter);
Image& IconImage(GameObject& parent, const UiPlace& place, Icon icon, Color color = UiTheme::kText);
// The accent button for the main action, or a glass one for the others.
Button& TextButton(GameObject& parent, const UiPlace& place, const std::string& text,
                   bool primary = true, std::optional<Icon> icon = std::nullopt);
// A round button with an icon, as hold buttons and toolbar buttons are.
Button& RoundIconButton(GameObject& parent, const UiPlace& place, Icon icon, bool primary = false);
// A bar with a horizontal fill; returns the fill image.
Image& Bar(GameObject& parent, const UiPlace& place, float amount, Color fill = UiTheme::kAccent);
Slider& MakeSlider(GameObject& parent, const UiPlace& place, float value = 0.5f);
}  // namespace UiKit

}  // namespace engine
