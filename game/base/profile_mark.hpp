#pragma once
// "FirstTime" marks a profile the game has set up. A first launch is a profile with no
// progress in it; one that holds progress keeps it whatever became of the mark (damaged,
// or deleted by hand or by another tool), and a wipe never takes it.
namespace game {

// True for a later launch: the profile stays, and a damaged or missing mark beside
// progress is mended with one warning. False for a first launch, to be set up.
bool KeepsProfile();

}  // namespace game
