/*
 * Builds a runtime on a headless platform and runs its frames on request.
 */
#include "engine/backend/headless/HeadlessEngine.h"

namespace Engine {

HeadlessEngine::HeadlessEngine(float frameTime, RuntimeOptions options)
    : HeadlessEngine(std::make_unique<HeadlessPlatform>(frameTime), options) {}

// platform_ is declared before runtime_, so the reference is bound before the move empties the
// pointer.
HeadlessEngine::HeadlessEngine(std::unique_ptr<HeadlessPlatform> platform, RuntimeOptions options)
    : platform_(*platform), runtime_(std::move(platform), options) {}

void HeadlessEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime_.RunFrame();
}

void HeadlessEngine::Step(int frames, float frameTime) {
    platform_.SetFrameTime(frameTime);
    Step(frames);
}

}  // namespace Engine
