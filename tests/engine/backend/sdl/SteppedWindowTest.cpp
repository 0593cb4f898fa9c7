// A window whose frames are stepped repeats like a headless run: the same random numbers, and work inside
// a frame measured on the stepped clock, however busy the machine is.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "SdlFixture.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/time/Time.h"

namespace {

int32_t FirstNumber(std::unique_ptr<Engine::Platform> platform) {
    Engine::Runtime runtime(std::move(platform), EngineTest::Quiet());
    runtime.RunFrame();
    return runtime.GetRandom().Range(0, INT32_MAX);
}

TEST(SteppedWindow, DrawsTheHeadlessRandomNumbersAndMeasuresWorkOnTheSteppedClock) {
    Engine::TempFolder folder;
    SdlTest::UseDiskAudio(folder);
    const int32_t headless = FirstNumber(std::make_unique<Engine::HeadlessPlatform>(0.25f));

    Engine::SdlOptions options;
    options.steppedFrameTime = 0.25f;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        auto made = Engine::SdlPlatform::Create(options);
        ASSERT_TRUE(made) << made.error();
        EXPECT_EQ(FirstNumber(std::move(made.value())), headless);
    }

    auto made = Engine::SdlPlatform::Create(options);
    ASSERT_TRUE(made) << made.error();
    Engine::Runtime runtime(std::move(made.value()), EngineTest::Quiet());
    for (int i = 0; i < 4; ++i) runtime.RunFrame();
    // Real work inside the frame: the machine's clock would see it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(30);
    while (std::chrono::steady_clock::now() < until) {
    }
    EXPECT_DOUBLE_EQ(Engine::Time::RealtimeNow(), 1.0);
}

}  // namespace
