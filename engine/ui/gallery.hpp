#pragma once
// A screen that shows every widget and icon of the toolkit in the house look:
// for judging the look, and for screenshots. Call it from a scene builder.
namespace engine {

void BuildUiGallery();

}  // namespace engine
