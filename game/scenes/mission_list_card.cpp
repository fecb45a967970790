/*
 * Builds the missions card: a titled panel with one row per mission slot and a MissionList
 * component that holds pointers to each row's widgets. Rows start with empty texts, a zero bar and
 * a hidden tick, so what they show has to be written later through those pointers.
 */
#include "game/scenes/mission_list_card.hpp"

#include <string>

#include "content/icon/icons.hpp"
#include "game/base/ui_theme.hpp"
#include "game/util/orientation_layout.hpp"

namespace game::panel_parts {

using namespace engine;
using namespace engine::UiKit;
using content::Icon;

namespace {

constexpr float kHeader = 48.0f;
constexpr float kRow = 72.0f;

MissionList::Row MissionRow(GameObject& card, int index) {
    // Offsets run downwards from the card's top: rows start at -48, -120 and -192. Three of them
    // end at 264, just inside the 270 the game-over card allows.
    const float top = -kHeader - kRow * static_cast<float>(index);
    GameObject& row = Element("Mission " + std::to_string(index + 1), card,
                              {{0, 1}, {1, 1}, {0.5f, 1}, {0, top}, {-40, kRow}});
    MissionList::Row r;
    r.text = &Label(row, {{0, 1}, {1, 1}, {0, 1}, {0, -4}, {-130, 36}}, "", FontFace::BodyBold,
                    22.0f, UiTheme::kText, TextAnchor::MiddleLeft);
    r.text->settings.bestFit = true;
    r.text->settings.minSize = 16.0f;
    r.progress = &Label(row, {{1, 1}, {1, 1}, {1, 1}, {0, -2}, {126, 40}}, "", FontFace::Display,
                        32.0f, UiTheme::kAccent, TextAnchor::MiddleRight);
    r.fill = &Bar(row, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 12}, {0, 12}}, 0.0f);
    Image& tick =
        IconImage(row, UiPlace::At({1, 1}, {30, 30}, {-100, -8}), Icon::Check, UiTheme::kAccent);
    tick.raycastTarget = false;
    r.doneMark = &tick.gameObject();
    // Hidden through its game object, which is why the row keeps that and not the Image.
    r.doneMark->SetActive(false);
    return r;
}

}  // namespace

MissionList& MissionListCard(GameObject& parent, const UiPlace& landscape, const UiPlace& portrait,
                             const std::vector<Mission>& missions, bool readsProfile) {
    Image& card = Panel(parent, landscape, "Missions");
    PlaceByOrientation(card.gameObject(), landscape, portrait);
    card.raycastTarget = false;
    GameObject& o = card.gameObject();
    Label(o, {{0, 1}, {1, 1}, {0, 1}, {20, -8}, {-40, 36}}, "MISSIONS", FontFace::Display, 34.0f,
          UiTheme::kTextDim, TextAnchor::MiddleLeft);
    auto& list = o.AddComponent<MissionList>();
    // Only the address is kept, so the caller's vector must outlive the card; never pass a
    // temporary.
    list.missions = &missions;
    list.readsProfile = readsProfile;
    for (int i = 0; i < kMissionSlots; ++i) list.rows[static_cast<size_t>(i)] = MissionRow(o, i);
    return list;
}

}  // namespace game::panel_parts
