#pragma once
// The pictures under docs/. Drawn in software, so only when asked:
// LANESHIFT_WRITE_DOCS=1 (they are written into this checkout's docs/).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.hpp"

namespace testing_support {

bool WritingDocs();
std::string DocsPath(const std::string& file);

// A picture test: skipped unless pictures are asked for.
class DocPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!WritingDocs()) GTEST_SKIP() << "set LANESHIFT_WRITE_DOCS=1 to draw";
    }
};

// Draws the next frame of `engine`'s window into docs/`file`.
void Shoot(engine::Engine& engine, const std::string& file);

}  // namespace testing_support
