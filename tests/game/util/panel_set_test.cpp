// One panel of a set up at a time, and one tab of a row lit.
#include "game/util/panel_set.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ui/text.hpp"
#include "game/util/tab_row.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace engine;
using game::ShowOnly;

// Records the hide and show hooks of the object it sits on.
class HookLog : public Component {
  public:
    // Shared by all instances and dereferenced in both hooks, so it has to point at a live string
    // before the first HookLog is added.
    inline static std::string* log = nullptr;
    char tag = '?';
    void OnEnable() override { *log += std::string("+") + tag; }
    void OnDisable() override { *log += std::string("-") + tag; }
};

TEST(PanelSet, ShowsOnePanelAndHidesTheShownOneFirstToo) {
    std::string log;  // outlives the engine, whose teardown still logs
    HookLog::log = &log;
    testing_support::TestEngine e;
    std::array<GameObject*, 3> panels{};
    for (size_t i = 0; i < panels.size(); ++i) {
        panels[i] = &CreateObject("Panel " + std::to_string(i));
        panels[i]->AddComponent<HookLog>().tag = static_cast<char>('a' + i);
    }
    log.clear();
    ShowOnly(panels, *panels[1]);
    // All three go down in array order, the wanted one included, before it comes up: -a-b-c, then
    // +b.
    EXPECT_EQ(log, "-a-b-c+b");
    for (size_t i = 0; i < panels.size(); ++i) EXPECT_EQ(panels[i]->activeSelf(), i == 1) << i;
    log.clear();
    // Panels a and c are already inactive, so hiding them again runs no hook; only b goes down and
    // up.
    ShowOnly(panels, *panels[1]);
    EXPECT_EQ(log, "-b+b") << "showing the panel already up shows it afresh";
}

TEST(PanelSet, CanvasesAreShownByEnablingThemAndTheirObjectsStayActive) {
    testing_support::TestEngine e;
    std::array<Canvas*, 2> panels{};
    // Bound by reference to the pointer, so the loop fills the array itself.
    for (Canvas*& panel : panels) panel = &CreateObject("Canvas").AddComponent<Canvas>();
    ShowOnly(panels, *panels[0]);
    EXPECT_TRUE(panels[0]->enabled());
    EXPECT_FALSE(panels[1]->enabled());
    // For a canvas the enabled flag is what changes; its object is left alone, even for the hidden
    // one.
    EXPECT_TRUE(panels[1]->gameObject().activeSelf());
}

TEST(TabRow, LightsTheChosenTabOnlyAndInksItsCaption) {
    testing_support::TestEngine e;
    std::array<GameObject*, 3> highlights{};
    std::array<Text*, 3> captions{};
    std::array<game::TabMark, 3> tabs{};
    for (size_t i = 0; i < tabs.size(); ++i) {
        highlights[i] = &CreateObject("Highlight");
        captions[i] = &CreateObject("Caption").AddComponent<Text>();
        tabs[i] = {highlights[i], captions[i]};
    }
    // Last tab first, then the first: the second pass also has to put out tab 2, which the first
    // pass lit.
    for (size_t chosen : {2u, 0u}) {
        game::LightTab(tabs, chosen);
        for (size_t i = 0; i < tabs.size(); ++i) {
            const bool lit = i == chosen;
            EXPECT_EQ(highlights[i]->activeSelf(), lit) << chosen << " " << i;
            EXPECT_EQ(captions[i]->color, lit ? game::kSelectedTabText : game::kTabText)
                << chosen << " " << i;
        }
    }
}

}  // namespace
