#pragma once
// The game's two music loops.
#include "content/sound/song.hpp"

namespace content {

// Driving and bright: four-on-the-floor drums, pulsing bass, arpeggios, a lead.
const Song& GameplaySong();
// Relaxed: swung drums, electric piano chords, a soft bell melody.
const Song& MainMenuSong();

}  // namespace content
