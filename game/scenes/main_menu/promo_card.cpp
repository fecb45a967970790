// The main menu's cross-promotion card: our own house banners, one at a time,
// each opening its page. The card and the menu's web links are shown only
// when the device is online; the links click as they open.
#include <array>

#include "content/icon/icons.hpp"
#include "game/base/ui_theme.hpp"
#include "game/scenes/main_menu/menu_parts.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/button_click_sound.hpp"
#include "game/util/hide_placeholder.hpp"
#include "game/util/orientation_layout.hpp"
#include "game/util/set_anchors.hpp"
#include "game/util/utm.hpp"
#include "game/util/utm_button.hpp"

namespace game::menu_ui {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

struct HouseBanner {
    const char* title;
    const char* line;
    Color top, bottom;
    Icon icon;
    const char* link;
};

// Scene content: the studio's other games, drawn as our own cards.
constexpr std::array<HouseBanner, 3> kBanners{{
    {"HARBOR DASH",
     "Race the cranes at dawn",
     {0.10f, 0.46f, 0.80f, 1},
     {0.04f, 0.18f, 0.42f, 1},
     Icon::Car,
     "https://laneshift.example.com/games/harbor-dash"},
    {"NIGHT RUN",
     "Neon streets, no brakes",
     {0.62f, 0.18f, 0.72f, 1},
     {0.22f, 0.06f, 0.36f, 1},
     Icon::NitroFlame,
     "https://laneshift.example.com/games/night-run"},
    {"COIN CANYON",
     "Collect gold, dodge rocks",
     {0.96f, 0.56f, 0.10f, 1},
     {0.58f, 0.22f, 0.04f, 1},
     Icon::Coin,
     "https://laneshift.example.com/games/coin-canyon"},
}};

constexpr Vec2 kCardSize{420, 132};

std::shared_ptr<const AudioClip> ClickClip() {
    GameObject* audio = Engine::Current().Find("AudioManager");
    const Sound* click =
        audio ? AudioManager::Find(audio->GetComponent<AudioManager>()->sfxSounds, "ButtonClick")
              : nullptr;
    return click ? click->clip : nullptr;
}

void Clicks(Button& button, const std::shared_ptr<const AudioClip>& clip) {
    button.gameObject().AddComponent<ButtonClickSound>()._clip = clip;
}

// Anchored as fractions of the banner, so the art keeps its share at any size.
GameObject& Fraction(GameObject& parent, const char* name, float x, float width) {
    GameObject& o = Element(name, parent, UiPlace::Fill());
    auto& anchors = o.AddComponent<SetAnchors>();
    anchors.X = x;
    anchors.horizontalSize = width;
    return o;
}

GameObject& Banner(GameObject& card, const HouseBanner& b,
                   const std::shared_ptr<const AudioClip>& click) {
    GameObject& o = Element(std::string(b.title) + " Banner", card, UiPlace::Fill());
    auto& face = o.AddComponent<Image>();
    face.sprite = Sprite::Gradient(b.top, b.bottom, UiTheme::kPanelRadius);
    auto& button = o.AddComponent<Button>();
    auto& link = o.AddComponent<UTMButton>();
    link._link = b.link;
    button.onClick.AddPersistentListener([&link] { link._OnClick(); });
    Clicks(button, click);
    IconImage(Fraction(o, "Art", 0.15f, 0.3f), UiPlace::At({0.5f, 0.5f}, {72, 72}), b.icon);
    GameObject& words = Fraction(o, "Words", 0.64f, 0.68f);
    // Short of the card's corner, where the AD tag sits.
    Label(words, {{0, 0.5f}, {1, 1}, {0, 0}, {0, -4}, {-48, 0}}, b.title, FontFace::Display, 46.0f,
          UiTheme::kText, TextAnchor::LowerLeft)
        .settings.bestFit = true;
    Label(words, {{0, 0}, {1, 0.5f}, {0, 1}, {0, 0}, {0, 0}}, b.line, FontFace::BodyBold, 20.0f,
          UiTheme::kTextDim, TextAnchor::UpperLeft);
    Label(o, UiPlace::At({1, 1}, {120, 28}, {-16, -10}), "AD", FontFace::BodyBold, 16.0f,
          Color{1, 1, 1, 0.6f}, TextAnchor::UpperRight);
    return o;
}

}  // namespace

void BuildPromoCard(GameObject& menuRoot) {
    const std::shared_ptr<const AudioClip> click = ClickClip();
    GameObject& card = Element("Promo Card", menuRoot, UiPlace::At({1, 1}, kCardSize));
    // Under the coins on the right in landscape, under the distance on the left in portrait.
    PlaceByOrientation(card, UiPlace::At({1, 1}, kCardSize, {-48, -150}),
                       UiPlace::At({0, 1}, kCardSize, {48, -340}));
    auto& rotator = card.AddComponent<UTM>();
    for (const HouseBanner& b : kBanners) rotator.utmAds.push_back(&Banner(card, b, click));

    auto& online = menuRoot.AddComponent<HidePlaceholder>();
    online.placeholders.push_back(&card);
    for (const char* link : {"MORE GAMES", "PRIVACY", "RATE US"}) {
        GameObject* slot = Engine::Current().Find(std::string(link) + " Slot");
        if (!slot) continue;
        online.placeholders.push_back(slot);
        Clicks(*slot->GetComponentInChildren<Button>(), click);
    }
}

}  // namespace game::menu_ui
