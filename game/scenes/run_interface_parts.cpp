/*
 * Builds the decorated pieces the run's screens share and drives their small animations. The
 * builder functions assemble a panel with its labels and return the part a caller goes on using:
 * the card's object, the title or the value label. The components poll instead of being notified:
 * each frame they read a car value, a label's text or the children's active flags, and write the
 * result into an image or a transform. Their public pointers are used without a check, so they
 * must be set before the first update. GlassCracks keeps no geometry, working its strokes out from
 * two constant tables on each Populate.
 */
#include "game/scenes/run_interface_parts.hpp"

#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/core/time.hpp"
#include "game/base/ui_theme.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game::run_ui {

using namespace engine;
using namespace engine::UiKit;

GameObject& Card(GameObject& parent, Vec2 size, const std::string& name, Vec2 position) {
    Image& card = Panel(parent, UiPlace::At({0.5f, 0.5f}, size, position), name);
    card.sprite.cornerRadius = 36.0f;
    return card.gameObject();
}

Text& CardTitle(GameObject& card, const std::string& text, float size) {
    Text& title = Label(card, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -28}, {-64, size * 1.05f}}, text,
                        FontFace::Display, size);
    title.settings.bestFit = true;
    title.settings.minSize = size * 0.5f;
    title.shadowColor = UiTheme::kShadow;
    title.shadowOffset = {0, -4};
    // The rule's offset lies 16 units past the title's lower edge and follows the font size: at 96
    // the title ends 28 + 100.8 = 128.8 below the card's top and the rule is placed at 144.8.
    auto& rule = Element("Rule", card, UiPlace::At({0.5f, 1}, {96, 6}, {0, -44 - size * 1.05f}))
                     .AddComponent<Image>();
    rule.sprite = Sprite::Rounded(3.0f);
    rule.color = UiTheme::kAccent;
    rule.raycastTarget = false;
    return title;
}

Text& StatTile(GameObject& parent, const UiPlace& place, Icon icon, const std::string& caption,
               const std::string& value) {
    Image& tile = Panel(parent, place, caption + " Tile");
    tile.color = UiTheme::kGlass;
    tile.sprite = Sprite::Rounded(20.0f, 2.0f, Color{1.0f, 1.0f, 1.0f, 0.10f});
    tile.raycastTarget = false;
    GameObject& o = tile.gameObject();
    IconImage(o, UiPlace::At({0.5f, 1}, {44, 44}, {0, -16}), icon, UiTheme::kAccent);
    Label(o, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -66}, {-16, 28}}, caption, FontFace::BodyBold, 20.0f,
          UiTheme::kTextDim);
    Text& v =
        Label(o, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 14}, {-20, 56}}, value, FontFace::Display, 50.0f);
    // Long values shrink from 50 down to 24 to stay within the tile.
    v.settings.bestFit = true;
    v.settings.minSize = 24.0f;
    return v;
}

void Name(Component& component, const std::string& name) {
    component.gameObject().SetName(name);
}

// ---------------------------------------------------------------------------

void RowOfActive::LateUpdate() {
    float x = 0.0f;
    for (Transform* child : transform().children()) {
        auto* rect = child->gameObject().GetComponent<RectTransform>();
        if (!rect || !child->gameObject().activeSelf()) continue;
        // With both anchors on one point, sizeDelta.x is the child's real width, which the running
        // x relies on. Widths of 100 and 60 with a gap of 16 put the children at 0 and 116, and
        // the next at 192. Inactive children take no room.
        rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
        rect->pivot = {0.0f, 0.5f};
        rect->anchoredPosition = {x, 0.0f};
        x += rect->sizeDelta.x + gap;
    }
}

void NitroGauge::Update() {
    // Without a car the bar keeps its last fill.
    if (const PlayerController* car = gameManager->playerController) {
        fill->fillAmount = car->nos / 100.0f;
    }
}

void PopOnChange::LateUpdate() {
    // OnEnable empties shown_, so any non-empty label counts as changed on the next pass and pops
    // again.
    if (label->text != shown_) {
        shown_ = label->text;
        age_ = 0.0f;
    }
    // Unscaled time lets the pop finish while the game is slowed or paused.
    age_ += Time::unscaledDeltaTime();
    const float t = Mathf::Clamp01(age_ / seconds);
    // Ease-out: the label shrinks fast, then settles. Half-way through, t = 0.5 gives eased =
    // 0.75, and a popScale of 1.35 has already dropped to about 1.09.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const float s = Mathf::Lerp(popScale, 1.0f, eased);
    label->transform().SetLocalScale({s, s, 1.0f});
}

// Dividing by 98 fills the bar at the count's last value: "49%" gives 0.5. Text that does not
// start with a number reads as 0 and empties the bar.
void PercentageBar::Update() {
    // The label is the count's only record; atoi stops at the "%".
    fill->fillAmount = static_cast<float>(std::atoi(percentage->text.c_str())) / 98.0f;
}

// ---------------------------------------------------------------------------

namespace {

// One splinter from the impact point: its direction, its length as a share of
// the rectangle's height, and the bend it takes half-way (degrees).
struct Splinter {
    float degrees;
    float length;
    float bend;
};
// Keep the angles ascending: ring pieces join an entry to the one after it, so a reordered table
// would draw chords across other splinters.
constexpr std::array<Splinter, 9> kSplinters{{
    {8, 0.62f, 9},
    {47, 0.48f, -7},
    {86, 0.55f, 6},
    {131, 0.70f, -10},
    {168, 0.52f, 8},
    {205, 0.66f, -6},
    {248, 0.44f, 11},
    {290, 0.60f, -8},
    {328, 0.50f, 7},
}};
// Ring fragments: the distance from the impact (share of the height) and the
// first splinter they join to the next one.
struct RingPiece {
    float radius;
    int from;
};
constexpr std::array<RingPiece, 10> kRingPieces{{
    {0.07f, 0},
    {0.07f, 1},
    {0.07f, 2},
    {0.07f, 4},
    {0.07f, 5},
    {0.07f, 7},
    {0.17f, 0},
    {0.17f, 3},
    {0.17f, 6},
    {0.30f, 4},
}};

Vec2 Direction(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

// A point of splinter `s` at `distance` pixels from the impact, on its bent path.
Vec2 AlongSplinter(const Splinter& s, Vec2 impact, float height, float distance) {
    // The first half runs straight and the rest turns by `bend`. At height 1000 the first splinter
    // has its knee at 310, so distance 465 is 310 along 8 degrees, then 155 along 17. Distances
    // past the splinter's length are not clamped.
    const float half = s.length * height * 0.5f;
    const Vec2 knee = impact + Direction(s.degrees) * half;
    if (distance <= half) return impact + Direction(s.degrees) * distance;
    return knee + Direction(s.degrees + s.bend) * (distance - half);
}

void AddStroke(UiBatch& batch, Vec2 a, Vec2 b, float width, const UiRect& clip,
               const ShapeStyle& style) {
    const Vec2 along = b - a;
    const float length = glm::length(along);
    // Two equal points have no direction, and dividing by their zero length would put NaN into the
    // polygon.
    if (length <= 0.0f) return;
    const Vec2 n = Vec2{-along.y, along.x} / length * (width * 0.5f);
    batch.AddShapePolygon({a + n, b + n, b - n, a - n}, clip, style);
}

}  // namespace

void GlassCracks::Populate(UiBatch& batch, const UiDrawContext& where) {
    const UiRect px = where.pixels();
    const float height = px.height();
    // The impact scales with both sides of the rectangle but the splinters with its height alone,
    // so a wider screen does not stretch the cracks.
    const Vec2 origin = px.min + impact * px.size();
    const float width = lineWidth * where.pixelsPerUnit();
    const Color light = drawColor();
    const ShapeStyle lightStyle{.top = light, .bottom = light};
    // Tied to the light colour's alpha, so both fade together: 0.5 gives 0.3.
    const Color dark{0.0f, 0.0f, 0.0f, light.a * 0.6f};
    const ShapeStyle darkStyle{.top = dark, .bottom = dark};
    // A dark edge under each light one gives the cracks depth on any backdrop.
    const Vec2 shade{width * 0.6f, -width * 0.6f};
    // The dark copy is added first so that the light one lies over it. The rectangle serves as the
    // clip because splinters can reach past its edges.
    auto stroke = [&](Vec2 a, Vec2 b, float w) {
        AddStroke(batch, a + shade, b + shade, w, px, darkStyle);
        AddStroke(batch, a, b, w, px, lightStyle);
    };
    for (const Splinter& s : kSplinters) {
        const float full = s.length * height;
        // Keep this even: with four pieces the second ends exactly at the knee, so no straight
        // stroke cuts the corner. The widths step down through 1, 0.82, 0.64 and 0.46.
        constexpr int kPieces = 4;
        for (int i = 0; i < kPieces; ++i) {
            const float d0 = full * static_cast<float>(i) / kPieces;
            const float d1 = full * static_cast<float>(i + 1) / kPieces;
            const float taper = 1.0f - 0.18f * static_cast<float>(i);
            stroke(AlongSplinter(s, origin, height, d0), AlongSplinter(s, origin, height, d1),
                   width * taper);
        }
    }
    for (const RingPiece& r : kRingPieces) {
        const Splinter& a = kSplinters[static_cast<size_t>(r.from)];
        const Splinter& b = kSplinters[static_cast<size_t>(r.from + 1) % kSplinters.size()];
        const float d = r.radius * height;
        // The far end sits 8 % further out, so the fragments look broken rather than like a
        // regular ring.
        stroke(AlongSplinter(a, origin, height, d), AlongSplinter(b, origin, height, d * 1.08f),
               width * 0.7f);
    }
}

}  // namespace game::run_ui
