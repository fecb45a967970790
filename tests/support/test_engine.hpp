#pragma once
// A headless engine for tests: fixed 1/60 s frames, quiet log, no devices.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"

namespace testing_support {

class TestEngine {
  public:
    explicit TestEngine(double secondsPerFrame = 1.0 / 60.0);
    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    // Runs frames until `seconds` of real time have passed.
    void RunSeconds(double seconds);

  private:
    double secondsPerFrame_;
    std::unique_ptr<engine::Engine> engine_;
};

// A fresh, empty directory under the system temp dir, removed on destruction.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

}  // namespace testing_support
