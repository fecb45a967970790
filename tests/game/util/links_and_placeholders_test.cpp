// Web links open only with a network and an address; placeholders for online
// content show only when the device is online at the first frame.
#include <gtest/gtest.h>

#include "engine/platform/device.hpp"
#include "game/util/hide_placeholder.hpp"
#include "game/util/utm_button.hpp"
#include "support/test_engine.hpp"

using namespace game;
using engine::Device;
using engine::DeviceOverrides;

namespace {

// A device with a chosen network state stands behind each case, and the tests check which links
// open and which placeholder objects stay active. Each case builds its own engine, so neither
// opened addresses nor objects carry over. The device keeps a list of the addresses it was asked
// to open, which can be read even with real opening switched off.
constexpr const char* kSite = "https://laneshift.example/more-games";

struct LinkCase {
    const char* name;
    bool online;
    std::string link;
    bool opens;
};

TEST(WebLinkTest, OpensOnlyOnlineWithAnAddress) {
    const LinkCase cases[] = {
        {"online", true, kSite, true},
        {"flight mode", false, kSite, false},
        {"no address, online", true, "", false},
        {"no address, offline", false, "", false},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestEngine e;
        Device& device = e->AddService(std::make_unique<Device>(
            DeviceOverrides{.networkReachable = c.online, .openUrls = false}));
        engine::GameObject& o = engine::CreateObject("Link");
        o.AddComponent<UTMButton>()._link = c.link;
        // The handler is called directly, so the case needs neither a button nor a frame.
        o.GetComponent<UTMButton>()->_OnClick();
        EXPECT_EQ(device.openedUrls().size(), c.opens ? 1u : 0u);
    }
}

TEST(HidePlaceholderTest, DecidesOnceFromTheNetworkAtTheFirstFrame) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "flight mode");
        testing_support::TestEngine e;
        e->AddService(std::make_unique<Device>(DeviceOverrides{.networkReachable = online}));
        engine::GameObject& card = engine::CreateObject("PromoCard");
        engine::GameObject& link = engine::CreateObject("LinkButton");
        // The card starts in the state opposite to the one expected, so the component must switch
        // it on when online and off when not. The link is left as created.
        card.SetActive(!online);
        engine::CreateObject("Placeholders").AddComponent<HidePlaceholder>().placeholders = {&card,
                                                                                             &link};
        // The list is filled in before this first frame, when the decision is made.
        e->RunFrame();
        EXPECT_EQ(card.activeSelf(), online);
        EXPECT_EQ(link.activeSelf(), online);
    }
}

}  // namespace
