#pragma once
// A runtime on the headless backend, stepped frame by frame: what tests and headless runs use.

#include <memory>

#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

class HeadlessEngine {
public:
    explicit HeadlessEngine(float frameTime = HeadlessPlatform::kDefaultFrameTime, RuntimeOptions options = {});

    Runtime& GetRuntime() { return runtime_; }
    HeadlessPlatform& Platform() { return platform_; }
    World& GetWorld() { return runtime_.GetWorld(); }

    // Runs `frames` frames; with a frame time given, every one of them lasts that long from now on.
    void Step(int frames = 1);
    void Step(int frames, float frameTime);
    // Steps until `done` holds or `maxFrames` passed; returns whether it held.
    template <class F>
    bool StepUntil(F&& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

private:
    HeadlessEngine(std::unique_ptr<HeadlessPlatform> platform, RuntimeOptions options);

    HeadlessPlatform& platform_;
    Runtime runtime_;
};

}  // namespace Engine
