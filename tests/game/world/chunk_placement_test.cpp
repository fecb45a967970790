// Laying a chunk list end to end each frame, its debug lines, and the tag search.
#include "game/world/chunk_placement.hpp"

#include <sstream>

#include "engine/core/log.hpp"
#include "world_fixture.hpp"

namespace {

using namespace world_fixture;
using engine::DVec3;
using engine::GameObject;

// Each test builds chunks of known length, hands them to a placement component and runs a frame,
// then checks positions or the captured log. Only the tag search needs no frame, as it is called
// directly on a hierarchy.
class ChunkPlacementTest : public ::testing::Test {
  protected:
    game::ChunkPlacement& Placement(const std::vector<GameObject*>& chunks) {
        auto& placement = engine::CreateObject("Placement").AddComponent<game::ChunkPlacement>();
        // The list holds plain pointers, and its order is the order in which the chunks are laid,
        // whatever their starting positions.
        placement.roads = chunks;
        return placement;
    }
    // Runs one frame and returns the debug lines it wrote.
    std::vector<std::string> FrameLog() {
        // The level has to be lowered before the frame runs, or the debug lines would not reach
        // the captured stream. Afterwards it is set to Error, not to whatever it was before the
        // call.
        engine::Log::SetMinimumLevel(engine::Log::Level::Debug);
        ::testing::internal::CaptureStderr();
        e->RunFrame();
        const std::string text = ::testing::internal::GetCapturedStderr();
        engine::Log::SetMinimumLevel(engine::Log::Level::Error);
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    testing_support::TestEngine e;
};

TEST_F(ChunkPlacementTest, EachChunkFollowsThePreviousKeepingItsXAndY) {
    GameObject& a = MakeChunk("A", 100.0f, {2.0, 1.0, 10.0});
    GameObject& b = MakeChunk("B", 40.0f, {-7.0, 0.0, 500.0});
    GameObject& c = MakeChunk("C", 250.0f, {0.0, 0.0, 0.0});
    Placement({&a, &b, &c});
    e->RunFrame();
    // The step is the previous chunk's length less 0.01. A is 100 long and stands at z 10, so B
    // lands at 109.99, and B's 40 takes C on to 149.98. Their own starting z values, 500 and 0,
    // play no part.
    EXPECT_NEAR(b.transform().position().z, 10.0 + 99.99, 1e-4);
    EXPECT_NEAR(c.transform().position().z, 10.0 + 99.99 + 39.99, 1e-4);
    // C takes x and y from the chunks before it: A's 2 and 1 pass through B, replacing B's own -7
    // and 0.
    EXPECT_EQ(c.transform().position().x, 2.0);
    EXPECT_EQ(c.transform().position().y, 1.0);

    // C reaches 1139.98 in the same frame only because B is moved before C is measured from it.
    a.transform().SetPosition({0.0, 0.0, 1000.0});
    e->RunFrame();
    EXPECT_NEAR(c.transform().position().z, 1000.0 + 99.99 + 39.99, 1e-4)
        << "a move of the first chunk carries through in one frame";
}

TEST_F(ChunkPlacementTest, WritesTheLengthAndPositionOfEachPlacedChunk) {
    GameObject& a = MakeChunk("A", 100.0f, {2.0, 1.0, 10.0});
    GameObject& b = MakeChunk("B", 40.0f, {0.0, 0.0, 0.0});
    GameObject& c = MakeChunk("C", 40.0f, {0.0, 0.0, 0.0});
    Placement({&a, &b, &c});
    // Three chunks make two placements with two lines each. The position written is that of the
    // chunk being followed: A at z 10 for the first, then B at its new 109.99 for the second.
    const std::vector<std::string> expected = {
        "laneshift: newZ: 99.99", "laneshift: pos: (2.00, 1.00, 10.00)(0.00, 0.00, 1.00)",
        "laneshift: newZ: 39.99", "laneshift: pos: (2.00, 1.00, 109.99)(0.00, 0.00, 1.00)"};
    EXPECT_EQ(FrameLog(), expected);
}

TEST_F(ChunkPlacementTest, AnEmptyOrSingleListMovesNothingAndWritesNothing) {
    GameObject& only = MakeChunk("Only", 100.0f, {1.0, 2.0, 3.0});
    for (const std::vector<GameObject*>& chunks : {std::vector<GameObject*>{}, {&only}}) {
        auto& placement = Placement(chunks);
        EXPECT_TRUE(FrameLog().empty()) << chunks.size() << " chunks";
        EXPECT_EQ(only.transform().position(), DVec3(1.0, 2.0, 3.0));
        // Removed so that the list of the next case is not laid out alongside this one.
        engine::Destroy(placement);
    }
}

TEST_F(ChunkPlacementTest, GetChildObjectSearchesDepthFirstBelowTheParent) {
    auto child = [](const char* name, const char* tag, GameObject& parent) -> GameObject& {
        GameObject& o = engine::CreateObject(name, &parent);
        o.SetTag(tag);
        return o;
    };
    GameObject& root = engine::CreateObject("Root");
    // The root carries the searched tag itself, so a search that tested its starting object would
    // return the root and fail the first check.
    root.SetTag("Marker");
    GameObject& first = child("First", "Untagged", root);
    GameObject& deep = child("Deep", "Untagged", first);
    GameObject& deepMarker = child("DeepMarker", "Marker", deep);
    // Second is a direct child of the root but comes after First, so the search goes down through
    // First and Deep to DeepMarker before it gets here. A search level by level would return
    // Second instead.
    child("Second", "Marker", root);
    child("Other", "Other", first);

    using game::ChunkPlacement;
    EXPECT_EQ(ChunkPlacement::GetChildObject(root.transform(), "Marker"), &deepMarker)
        << "an earlier child's descendant wins over a later child";
    EXPECT_EQ(ChunkPlacement::GetChildObject(first.transform(), "Marker"), &deepMarker)
        << "a great-grandchild is found when no direct child matches";
    EXPECT_EQ(ChunkPlacement::GetChildObject(deepMarker.transform(), "Marker"), nullptr)
        << "the parent itself is not tested";
    EXPECT_EQ(ChunkPlacement::GetChildObject(root.transform(), "Missing"), nullptr);
}

}  // namespace
