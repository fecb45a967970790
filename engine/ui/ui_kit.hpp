#pragma once
// Builders for common widgets, so every screen of a program shares one look:
// the style its owner sets. Builders must run where objects may be created (a
// scene builder, or a component at run time).
#include <optional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_style.hpp"

namespace engine {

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
// The style the builders use from now on, until set again; the defaults until then.
void SetStyle(const UiStyle& style);
const UiStyle& Style();
// Builds in another style while it lives, then restores the one before.
class StyleScope {
  public:
    explicit StyleScope(const UiStyle& style);
    ~StyleScope();
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;

  private:
    UiStyle previous_;
};

GameObject& Element(const std::string& name, GameObject& parent, const UiPlace& place);
// A root canvas laid out for a 1920 x 1080 landscape screen.
Canvas& CreateCanvas(const std::string& name, int sortOrder = 0);
Image& Panel(GameObject& parent, const UiPlace& place, const std::string& name = "Panel");
Text& Label(GameObject& parent, const UiPlace& place, const std::string& text,
            FontFace font = FontFace::Display, float size = 48.0f, Color color = Style().text,
            TextAnchor alignment = TextAnchor::MiddleCenter);
Image& IconImage(GameObject& parent, const UiPlace& place, IconId icon, Color color = Style().text);
// The accent button for the main action, or a glass one for the others.
Button& TextButton(GameObject& parent, const UiPlace& place, const std::string& text,
                   bool primary = true, std::optional<IconId> icon = std::nullopt);
// A round button with an icon, as hold buttons and toolbar buttons are.
Button& RoundIconButton(GameObject& parent, const UiPlace& place, IconId icon,
                        bool primary = false);
// A bar with a horizontal fill; returns the fill image.
Image& Bar(GameObject& parent, const UiPlace& place, float amount, Color fill = Style().accent);
Slider& MakeSlider(GameObject& parent, const UiPlace& place, float value = 0.5f);
}  // namespace UiKit

}  // namespace engine
