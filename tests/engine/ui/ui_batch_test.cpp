// The batch cut into stretches for its two programs: in drawing order, a new
// stretch wherever shapes give way to atlas quads or back.
#include "engine/ui/ui_batch.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::UiBatch;
using engine::UiRect;

// Each case fills a new batch and walks the stretches it is cut into, checking their kinds and
// that together they cover the index list with no gap or overlap.
TEST(UiBatchRuns, EachChangeBetweenShapesAndAtlasQuadsStartsAStretch) {
    const UiRect box{{0.0f, 0.0f}, {10.0f, 10.0f}};
    const auto shape = [&](UiBatch& b) { b.AddShape(box, {.radius = 2.0f}); };
    const auto glyph = [&](UiBatch& b) {
        b.AddAtlasQuad(box, {0.0f, 0.0f}, {1.0f, 1.0f}, engine::Color(1.0f));
    };
    // A polygon counts as a shape, so it joins neighbouring shapes in one stretch.
    const auto fill = [&](UiBatch& b) {
        b.AddShapePolygon({{0, 0}, {10, 0}, {10, 10}, {5, 12}, {0, 10}}, box, {});
    };
    using Add = std::function<void(UiBatch&)>;
    const struct {
        const char* what;
        std::vector<Add> adds;
        // The length is also the expected number of stretches. In the last case five adds give
        // four, because the polygon and the shape after it merge.
        std::vector<bool> atlas;  // each stretch's kind
    } cases[] = {
        {"nothing", {}, {}},
        {"shapes alone", {shape, shape, fill}, {false}},
        {"text on a panel", {shape, glyph, glyph}, {false, true}},
        {"a panel, its caption, the next panel",
         {shape, glyph, fill, shape, glyph},
         {false, true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UiBatch batch;
        for (const Add& add : c.adds) add(batch);
        const std::vector<engine::UiDrawRun> runs = batch.DrawRuns();
        // The loop below indexes both lists together, so their lengths must match first.
        ASSERT_EQ(runs.size(), c.atlas.size());
        size_t next = 0;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].atlas, c.atlas[i]) << i;
            EXPECT_EQ(runs[i].firstIndex, next) << "stretches follow on, in order";
            // An empty stretch would still pass the check on firstIndex, so it is ruled out
            // separately.
            EXPECT_GT(runs[i].indexCount, 0u);
            next += runs[i].indexCount;
        }
        // For the empty batch both sides are zero.
        EXPECT_EQ(next, batch.indices().size()) << "every triangle is drawn once";
    }
}

}  // namespace
