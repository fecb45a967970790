// The ghost of the stored best run of this mode, traffic direction (and
// level, or day), with its lead label under the speed card.
#include "content/assembly/car_body.hpp"
#include "content/cars/player_cars.hpp"
#include "engine/ui/canvas.hpp"
#include "game/base/ui_theme.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/ghost_car.hpp"
#include "game/run/replay_store.hpp"
#include "game/scenes/gameplay_parts.hpp"
#include "game/scenes/run/run_parts.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {
namespace {

using namespace engine;
using namespace engine::UiKit;

// The pill is the parent of both texts, so switching the holder on or off shows or hides the whole
// label at once; it starts hidden. The corner radius is half the 64 height, which gives fully
// round ends.
void BuildLeadLabel(GhostCar& ghost, GameObject& hud) {
    Image& pill = Panel(hud, UiPlace::At({1, 1}, {300, 64}, {-40, -362}), "Ghost Lead");
    pill.sprite.cornerRadius = 32.0f;
    pill.raycastTarget = false;
    GameObject& o = pill.gameObject();
    Label(o, {{0, 0}, {0.5f, 1}, {0, 0.5f}, {24, 0}, {-24, 0}}, "BEST", FontFace::BodyBold, 26.0f,
          UiTheme::kTextDim, TextAnchor::MiddleLeft);
    ghost.leadText = &Label(o, {{0.4f, 0}, {1, 1}, {1, 0.5f}, {-24, 0}, {-24, 0}}, "+0 M",
                            FontFace::Display, 46.0f, UiTheme::kAccent, TextAnchor::MiddleRight);
    ghost.leadHolder = &o;
    o.SetActive(false);
}

}  // namespace

// Returns null, having built nothing, when there is no store, no stored best or a path of fewer
// than two points, which gives no stretch to move along. A stored car index outside the line-up is
// clamped to the nearest valid one. gm.playerController must already be set; gm.gameplay may be
// null, and then the ghost simply has no label.
GhostCar* AddGhostOfBest(const RunSetup& setup, GameManager& gm) {
    const ReplayStore* store = ReplayStore::Find();
    const std::optional<RunReplay> best = store ? store->Best(setup) : std::nullopt;
    if (!best || best->path.size() < 2) return nullptr;
    // The best run's own car, at this run's graphics level.
    const int car = std::clamp(best->setup.car, 0, content::kPlayerCarCount - 1);
    const content::GhostCarBody body = content::BuildGhostCarBody(car, setup.quality);
    auto& ghost = body.root->AddComponent<GhostCar>();
    ghost.path = best->path;
    ghost.player = &gm.playerController->transform();
    ghost.model = body.model;
    ghost.look = body.look.get();
    ghost.color = body.look->color;
    // Only the model is switched off: the root, which carries the GhostCar, stays active.
    body.model->SetActive(false);
    if (gm.gameplay) BuildLeadLabel(ghost, gm.gameplay->gameObject());
    return &ghost;
}

}  // namespace game
