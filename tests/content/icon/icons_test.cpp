// The game's interface icons: every one reaches the interface atlas under a
// name of its own, and each draws a solid shape inside its square.
#include "content/icon/icons.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using content::Icon;

TEST(Icons, EachIsRegisteredOnceUnderANameOfItsOwn) {
    const auto& registered = engine::ui::RegisteredIcons();
    std::set<std::string> names;
    for (const Icon& icon : Icon::All()) {
        EXPECT_EQ(std::count(registered.begin(), registered.end(), icon.shape()), 1) << icon.name();
        EXPECT_TRUE(names.insert(icon.name()).second) << icon.name() << " twice";
        EXPECT_FALSE(names.rbegin()->empty());
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(content::icon_shapes::kCount));
}

// The share of the square a shape covers, on a grid of sample points.
float Coverage(const engine::IconShape& shape) {
    constexpr int kSteps = 64;
    int inside = 0;
    for (int y = 0; y < kSteps; ++y) {
        for (int x = 0; x < kSteps; ++x) {
            const engine::Vec2 p{(x + 0.5f) / kSteps * 2.0f - 1.0f,
                                 (y + 0.5f) / kSteps * 2.0f - 1.0f};
            inside += shape.distance(p) < 0.0f;
        }
    }
    return static_cast<float>(inside) / (kSteps * kSteps);
}

TEST(Icons, EachFillsPartOfItsSquareAndLeavesItsEdgesClear) {
    for (const Icon& icon : Icon::All()) {
        const engine::IconShape& shape = *icon.shape();
        const float covered = Coverage(shape);
        EXPECT_GT(covered, 0.08f) << shape.name;
        EXPECT_LT(covered, 0.75f) << shape.name;
        // The corners stay empty, so the cell's padding holds the whole edge.
        for (const engine::Vec2 corner : {engine::Vec2{-1, -1}, engine::Vec2{1, 1}}) {
            EXPECT_GT(shape.distance(corner), 0.0f) << shape.name;
        }
    }
}

TEST(Icons, MirroredArrowsPointOppositeWays) {
    for (const engine::Vec2 p : {engine::Vec2{-0.6f, 0.0f}, engine::Vec2{0.4f, 0.5f}}) {
        EXPECT_FLOAT_EQ(Icon::ArrowLeft.shape()->distance(p),
                        Icon::ArrowRight.shape()->distance({-p.x, p.y}));
    }
    // Near the top right corner the left arrow is at its widest, the right one a point.
    EXPECT_LT(Icon::ArrowLeft.shape()->distance({0.45f, 0.6f}), 0.0f);
    EXPECT_GT(Icon::ArrowRight.shape()->distance({0.45f, 0.6f}), 0.0f);
}

}  // namespace
