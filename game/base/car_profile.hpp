#pragma once
// The car keys of the profile as every reader takes them. A stored value that
// names no car or no paint (an edited or damaged profile) must not crash the
// menu or the run: the reader falls back, writes the repaired value back so
// later readers and launches find it sound, and says so with one warning.
#include <string>

namespace game {

// "SelectedCarIndex", or car 0 when it is outside 0 .. carCount - 1.
int StoredSelectedCar(int carCount);

// "ColorIndex"+car when the profile has it and it lies in 0 .. paletteSize - 1;
// `designed` when the key is absent (no warning: the car was never painted) or
// out of range.
int StoredPaint(int car, int designed, int paletteSize);

// "TotalCarsEqquiped" out of every car, as the panels show it: "6/10".
std::string CarsEquippedLabel();

// How many cars the profile marks as owned. Unlike "TotalCarsEqquiped" (the
// highest owned car's number, written only by the modes panel) it is never stale.
int OwnedCarCount();

}  // namespace game
