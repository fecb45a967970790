#pragma once
// A sky, a road, a title and a PLAY button on a canvas: the interface of the sample scene
// that the overlay is drawn over.
namespace ad_testing {

void BuildSampleMenu();

}  // namespace ad_testing
