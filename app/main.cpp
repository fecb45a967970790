#include "engine/core/engine.hpp"

int main() {
    engine::Engine engine;
    engine.RunFrames(10);
    return 0;
}
