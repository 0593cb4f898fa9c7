// The frame cap's waits, on a counter of microseconds: each frame starts on the tick its rate gives, a
// wait that ends late is made up by the next, and a frame that runs long does not hurry those after it.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/backend/sdl/FramePacer.h"

namespace {

constexpr uint64_t kSecond = 1'000'000;
constexpr uint64_t kStart = 5 * kSecond;

struct SteadyCase {
    const char* what;
    uint64_t work;       // each frame's own ticks
    uint64_t overshoot;  // how late every wait ends
};

TEST(FramePacer, FramesStartOnTheTicksTheRateGivesWhateverTheWaitsOvershoot) {
    for (const SteadyCase& c : {SteadyCase{"exact waits", 1000, 0}, SteadyCase{"late wake-ups", 1000, 80},
                                SteadyCase{"frames of most of a period", 16000, 80}}) {
        Engine::FramePacer pacer(kSecond);
        uint64_t now = kStart;
        EXPECT_EQ(pacer.WaitBeforeFrame(now, 60), 0u) << c.what << ": the first frame starts at once";
        for (uint64_t frame = 1; frame <= 120; ++frame) {
            now += c.work;
            now += pacer.WaitBeforeFrame(now, 60) + c.overshoot;
            // 1 ms of work and waits cut to whole milliseconds would start frame 1 at 16 ms, not 16.666.
            EXPECT_EQ(now - c.overshoot, kStart + frame * kSecond / 60) << c.what << ", frame " << frame;
        }
        // 120 frames in two seconds, however late each wait ended.
        EXPECT_EQ(now - c.overshoot - kStart, 2 * kSecond) << c.what;
    }
}

TEST(FramePacer, AFrameThatRunsLongIsMadeUpOnlyWithinAPeriod) {
    Engine::FramePacer pacer(kSecond);
    const uint64_t period = kSecond / 60;
    EXPECT_EQ(pacer.WaitBeforeFrame(kStart, 60), 0u);
    // Due at one period; ends 5 ms past it: at once, and the next is still due at two periods.
    EXPECT_EQ(pacer.WaitBeforeFrame(kStart + period + 5000, 60), 0u);
    EXPECT_EQ(pacer.WaitBeforeFrame(kStart + period + 6000, 60), 2 * kSecond / 60 - period - 6000);

    // Due at three periods; ends a whole second late: the count begins again there.
    const uint64_t late = kStart + kSecond * 2;
    EXPECT_EQ(pacer.WaitBeforeFrame(late, 60), 0u);
    EXPECT_EQ(pacer.WaitBeforeFrame(late + 1000, 60), period - 1000);

    // So does a change of rate, and a pause in pacing.
    EXPECT_EQ(pacer.WaitBeforeFrame(late + period, 30), 0u);
    EXPECT_EQ(pacer.WaitBeforeFrame(late + period + 1000, 30), kSecond / 30 - 1000);
    pacer.Reset();
    EXPECT_EQ(pacer.WaitBeforeFrame(late + kSecond, 30), 0u);
    EXPECT_EQ(pacer.WaitBeforeFrame(late + kSecond + 1000, 30), kSecond / 30 - 1000);
}

}  // namespace
