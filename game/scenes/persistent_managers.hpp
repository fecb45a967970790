#pragma once
// The managers that live for the whole process (AudioManager, AdsManager,
// FallbackAdsManager). The boot scene makes them; a launch that starts in
// another scene (--scene) gets them from that scene's builder instead.
namespace game {

// Builds them unless they exist; call from a scene builder.
void BuildPersistentManagersOnce();

}  // namespace game
