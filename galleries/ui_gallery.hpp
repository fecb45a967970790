#pragma once
// A screen that shows every widget of the interface toolkit and every icon of
// the game, in the kit's current style: for judging the look, and for screenshots. Call it from
// a scene builder.
namespace galleries {

void BuildUiGallery();

}  // namespace galleries
