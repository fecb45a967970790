// The challenge levels' scenery: the finish line of the race level and the
// stars of the star levels, handed to the Challenges component on the HUD's
// challenge panel, which shows whichever its level needs.
#include "content/assembly/finish_line_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/base/tags.hpp"
#include "game/modes/challenges.hpp"
#include "game/run/game_manager.hpp"
#include "game/scenes/gameplay_parts.hpp"
#include "game/scenes/gameplay_pickups.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/pickup_pooling.hpp"

namespace game {
namespace {

// Leaving this volume is crossing the line: it spans the carriageway and both
// shoulders, so no lane misses it.
engine::GameObject& BuildFinishLine(double z) {
    const content::FinishLineObject line = content::BuildFinishLineObject();
    line.root->transform().SetPosition({0.0, 0.0, z});
    engine::GameObject& gate = engine::CreateObject("Finish", line.root);
    gate.SetTag(Tags::kFinish);
    auto& volume = gate.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.size = line.gateSize;
    volume.center = {0.0f, line.gateSize.y * 0.5f, 0.0f};
    line.root->SetActive(false);
    return *line.root;
}

}  // namespace

PickupPooling& BuildChallengeScenery(const GameplaySettings& settings, GameManager& gm) {
    Challenges& challenges = *gm.challenges->GetComponent<Challenges>();
    PlayerController& car = *gm.playerController;
    challenges.playerController = &car;
    challenges.run = &gm;
    challenges.setup = settings.setup;
    challenges.finishLine = &BuildFinishLine(car.transform().position().z + settings.finishLine_m);
    PickupPooling& stars = BuildStarPickups(settings);
    challenges.starPickup = &stars.gameObject();
    challenges.descriptions = settings.levelDescriptions;
    return stars;
}

}  // namespace game
