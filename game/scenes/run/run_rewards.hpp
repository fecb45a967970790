#pragma once
// The run's rewarded buttons: the revive offer's REVIVE and the end panels'
// 2X COINS and SKIP LEVEL ask for a rewarded advertisement.
namespace game {

class GameManager;
struct RunInterface;

void BindRunRewards(GameManager& gm, const RunInterface& ui);

}  // namespace game
