/*
 * Assembles ready-made widgets from game objects and components. Each builder gets its object from
 * Element, which places it, then adds images, text or controls and colours them from the current
 * style at that moment. Compound widgets nest further elements inside their own, and most builders
 * return the component a caller is likely to adjust. The current style is one object shared by all
 * builders, so setting it affects whatever is built next.
 */
#include "engine/ui/ui_kit.hpp"

#include "engine/core/engine.hpp"

namespace engine::UiKit {
namespace {

// Created on first use, so the defaults are there even if no style was ever set.
UiStyle& Current() {
    static UiStyle style;
    return style;
}

void Apply(RectTransform& rt, const UiPlace& p) {
    rt.anchorMin = p.anchorMin;
    rt.anchorMax = p.anchorMax;
    rt.pivot = p.pivot;
    rt.anchoredPosition = p.position;
    rt.sizeDelta = p.size;
    rt.fullBleed = p.fullBleed;
}

// Leaves 112 units of the button's width free with an icon and 32 without: in a button 400 wide
// the caption gets 288 or 368.
Text& ButtonCaption(GameObject& button, const std::string& text, Color color, bool withIcon) {
    const UiPlace place =
        // A gap after the icon, which ends at 76: a caption grown to fill its
        // place must not touch it.
        withIcon ? UiPlace::Fill({88, 0}, {24, 0}) : UiPlace::Fill({16, 0}, {16, 0});
    Text& caption = Label(button, place, text, FontFace::Display, 44.0f, color);
    // A caption too long at 44 shrinks, but not below 20.
    caption.settings.bestFit = true;
    caption.settings.minSize = 20.0f;
    return caption;
}

}  // namespace

void SetStyle(const UiStyle& style) {
    Current() = style;
}

// Refers to the live style, not a copy, so a reference kept across SetStyle or a StyleScope shows
// the new values.
const UiStyle& Style() {
    return Current();
}

// The old style is copied before it is overwritten. Scopes must end in the reverse order they
// began, as each puts back what it found; a SetStyle made inside one is undone when it ends.
StyleScope::StyleScope(const UiStyle& style) : previous_(Current()) {
    Current() = style;
}

StyleScope::~StyleScope() {
    Current() = previous_;
}

// Each element gets its RectTransform here, so builders can fetch it later with GetComponent, as
// MakeSlider does.
GameObject& Element(const std::string& name, GameObject& parent, const UiPlace& place) {
    GameObject& o = CreateObject(name, &parent);
    Apply(o.AddComponent<RectTransform>(), place);
    return o;
}

Canvas& CreateCanvas(const std::string& name, int sortOrder) {
    GameObject& o = CreateObject(name);
    o.AddComponent<RectTransform>();
    auto& canvas = o.AddComponent<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

Image& Panel(GameObject& parent, const UiPlace& place, const std::string& name) {
    const UiStyle& style = Style();
    auto& image = Element(name, parent, place).AddComponent<Image>();
    image.color = style.panel;
    image.sprite = Sprite::Rounded(style.panelRadius, 2.0f, style.panelEdge);
    return image;
}

// Wrapping and best fit are left as the component has them; ButtonCaption switches best fit on for
// itself.
Text& Label(GameObject& parent, const UiPlace& place, const std::string& text, FontFace font,
            float size, Color color, TextAnchor alignment) {
    auto& label = Element("Label", parent, place).AddComponent<Text>();
    label.text = text;
    label.settings.font = font;
    label.settings.size = size;
    label.settings.alignment = alignment;
    label.color = color;
    return label;
}

Image& IconImage(GameObject& parent, const UiPlace& place, IconId icon, Color color) {
    auto& image = Element(icon.name(), parent, place).AddComponent<Image>();
    image.sprite = Sprite::MakeIcon(icon);
    image.color = color;
    // Icons lie on top of buttons, and must not catch the pointer meant for the button beneath.
    image.raycastTarget = false;
    return image;
}

Button& TextButton(GameObject& parent, const UiPlace& place, const std::string& text, bool primary,
                   std::optional<IconId> icon) {
    const UiStyle& style = Style();
    GameObject& o = Element(text + " Button", parent, place);
    auto& image = o.AddComponent<Image>();
    if (primary) {
        // The gradient brings its own colours, so the image's colour is set only in the other
        // branch, where it tints the sprite.
        image.sprite = Sprite::Gradient(style.accent, style.accentDeep, style.buttonRadius);
    } else {
        image.sprite = Sprite::Rounded(style.buttonRadius, 2.0f, Color{1.0f, 1.0f, 1.0f, 0.22f});
        image.color = style.glass;
    }
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = &image;
    const Color ink = primary ? style.ink : style.text;
    // The pivot is the middle of the left edge, like the anchor, so 28 is the gap between the
    // button's left side and the icon.
    if (icon) IconImage(o, UiPlace::At({0, 0.5f}, {48, 48}, {28, 0}), *icon, ink);
    ButtonCaption(o, text, ink, icon.has_value());
    return button;
}

Button& RoundIconButton(GameObject& parent, const UiPlace& place, IconId icon, bool primary) {
    const UiStyle& style = Style();
    GameObject& o = Element(std::string(icon.name()) + " Button", parent, place);
    auto& image = o.AddComponent<Image>();
    if (primary) {
        image.sprite = Sprite::Gradient(style.accent, style.accentDeep);
        // Keeps the gradient's colours and changes only the outline.
        image.sprite.kind = Sprite::Kind::Circle;
    } else {
        image.sprite = Sprite::MakeCircle(3.0f, Color{1.0f, 1.0f, 1.0f, 0.28f});
        image.color = style.panel;
    }
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = &image;
    // The icon fills the button and is then scaled about its centre, so it follows the button's
    // size: 55 across in a button of 100.
    IconImage(o, UiPlace::Fill(), icon, primary ? style.ink : style.text)
        .gameObject()
        .transform()
        .SetLocalScale({0.55f, 0.55f, 1.0f});
    return button;
}

// `place.size.y` must be the bar's real height, because half of it becomes the radius that rounds
// the ends. That holds for a place from UiPlace::At, but not for one stretched vertically, where
// the size is only a difference from the parent.
Image& Bar(GameObject& parent, const UiPlace& place, float amount, Color fill) {
    GameObject& o = Element("Bar", parent, place);
    auto& track = o.AddComponent<Image>();
    track.sprite = Sprite::Rounded(place.size.y * 0.5f);
    track.color = Style().track;
    // Covers the whole track and is cut to `amount`, so a caller can move the bar later by
    // changing `fillAmount` on the returned image.
    auto& fillImage = Element("Fill", o, UiPlace::Fill()).AddComponent<Image>();
    fillImage.sprite = Sprite::Rounded(place.size.y * 0.5f);
    fillImage.color = fill;
    fillImage.fillMethod = Image::FillMethod::Horizontal;
    fillImage.fillAmount = amount;
    return fillImage;
}

Slider& MakeSlider(GameObject& parent, const UiPlace& place, float value) {
    const UiStyle& style = Style();
    GameObject& o = Element("Slider", parent, place);
    auto& hitArea = o.AddComponent<Image>();
    hitArea.color = Color{0.0f};  // catches pointers across the whole height
    const float track = 14.0f;
    // Stretched across the slider's width and centred vertically at a fixed height of 14, however
    // tall the slider is.
    GameObject& background =
        Element("Track", o, {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, track}});
    auto& trackImage = background.AddComponent<Image>();
    trackImage.sprite = Sprite::Rounded(track * 0.5f);
    trackImage.color = style.track;
    GameObject& fill = Element("Fill", background, UiPlace::Fill());
    auto& fillImage = fill.AddComponent<Image>();
    fillImage.sprite = Sprite::Gradient(style.accent, style.accentDeep, track * 0.5f);
    // The handle spans the track's height through its anchors; the size adds to that.
    GameObject& handle = Element("Handle", background, UiPlace::At({0, 0.5f}, {44, 44 - track}));
    // UiPlace::At put the pivot on the handle's left edge; centring it makes the knob's middle
    // mark the value. The 30 units of extra height plus the track's 14 make it 44 tall, as wide as
    // it is.
    handle.GetComponent<RectTransform>()->pivot = Vec2{0.5f};
    auto& knob = handle.AddComponent<Image>();
    knob.sprite = Sprite::MakeCircle(5.0f, style.accent);
    knob.color = style.text;
    auto& slider = o.AddComponent<Slider>();
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.handleRect = handle.GetComponent<RectTransform>();
    slider.targetGraphic = &knob;
    slider.pressedScale = 1.0f;
    // Done last, when the fill and handle are assigned, so the starting value has both parts to
    // act on.
    slider.SetValueWithoutNotify(value);
    return slider;
}

}  // namespace engine::UiKit
