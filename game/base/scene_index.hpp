#pragma once
// Scenes by build index.
namespace game::SceneIndex {

inline constexpr int kBoot = 0;
inline constexpr int kMainMenu = 1;
inline constexpr int kGameplay = 2;
// Not part of the game's flow: reached only with --gallery.
inline constexpr int kGallery = 9;

}  // namespace game::SceneIndex
