// Resolution requests as each platform reads them: on a desktop the request is
// the render resolution inside the player's window, and keeps its share of a
// window resized later; on Android it also sizes the screen, once.
#include <gtest/gtest.h>

#include "engine/platform/device.hpp"

namespace {

using engine::Device;
using engine::Resolution;
using engine::RuntimePlatform;

TEST(DeviceResolution, ADesktopDrawsTheRequestInsideTheWindowAndKeepsItsShare) {
    Device device({.platform = RuntimePlatform::Desktop});
    device.SetScreenSize(1280, 720, 96.0f);
    device.SetResolution({1152, 648, true, 60});
    ASSERT_TRUE(device.requestedResolution());
    EXPECT_EQ(device.requestedResolution()->width, 1152);
    EXPECT_FALSE(device.TakeWindowRequest()) << "the window stays as the player has it";
    // The player turns the window to portrait: 90 % of it, not a stretched landscape.
    device.SetScreenSize(720, 1280, 96.0f);
    EXPECT_EQ(device.requestedResolution()->width, 648);
    EXPECT_EQ(device.requestedResolution()->height, 1152);
    // A request of 0 (an unset stored size) stays 0: the renderer keeps the window's size.
    device.SetResolution({0, 0, true, 60});
    device.SetScreenSize(800, 600, 96.0f);
    EXPECT_EQ(device.requestedResolution()->width, 0);
}

TEST(DeviceResolution, AndroidHandsTheRequestToTheScreenOnce) {
    Device device({.platform = RuntimePlatform::Android});
    device.SetScreenSize(1080, 1920, 400.0f);
    device.SetResolution({972, 1728, false, 60});
    const std::optional<Resolution> request = device.TakeWindowRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->width, 972);
    EXPECT_FALSE(request->fullScreen);
    EXPECT_FALSE(device.TakeWindowRequest());
    device.SetScreenSize(972, 1728, 400.0f);
    EXPECT_EQ(device.requestedResolution()->width, 972) << "the new screen is the request";
}

}  // namespace
