#pragma once
// Stand-in for the analytics SDK. The game only starts it; the SDK would then
// report its own session figures, which the stand-in counts instead of sending.
namespace sdk {

class Analytics {
  public:
    // Starts a session on the first call; later calls are accepted and change nothing.
    static void Initialize();
    static bool isInitialized();
    // How many times Initialize was called in this engine.
    static int initializeCalls();
};

}  // namespace sdk
