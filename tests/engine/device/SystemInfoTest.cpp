/*
 * Checks how the machine's memory in megabytes is read from a kernel report. Each case writes its
 * text to a temporary file, asks for the size, and compares both the number and the warnings
 * logged by a headless engine. A last test reads the real machine.
 */
#include "engine/device/SystemInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/FileSystem.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

struct Report {
    const char* label;
    std::string text;
    std::optional<int> megabytes;  // none: unknown, read as 0 with a warning
};

class SystemMemoryTest : public testing::TestWithParam<Report> {
protected:
    // The members are built before this body runs, so the engine's log is there to subscribe to.
    // Only warnings are kept.
    SystemMemoryTest() {
        engine.GetRuntime().GetLog().Subscribe([this](const LogEntry& e) {
            if (e.type == LogType::Warning) warnings.push_back(e.text);
        });
    }

    TempFolder folder;
    HeadlessEngine engine{HeadlessPlatform::kDefaultFrameTime, EngineTest::Quiet()};
    std::vector<std::string> warnings;
};

TEST_P(SystemMemoryTest, ReadsTheTotalFromTheKernelsReport) {
    const std::string file = folder / "meminfo";
    ASSERT_TRUE(FileSystem::Write(file, GetParam().text));
    EXPECT_EQ(SystemInfo::SystemMemorySize(file), GetParam().megabytes.value_or(0));
    // The prefix is searched among all warnings, while a known size must log none at all.
    const bool warned = std::find_if(warnings.begin(), warnings.end(), [](const std::string& w) {
                            return w.starts_with("System memory unknown: ");
                        }) != warnings.end();
    EXPECT_EQ(warned, !GetParam().megabytes);
    EXPECT_TRUE(!GetParam().megabytes || warnings.empty());
}

// Kilobytes are divided by 1024 and cut off: 16318340 gives 15935, and 1023 gives a valid 0
// without a warning, unlike an unknown total. A size too big for an int stops at 2147483647. The
// overlong report is refused although its first line is good.
INSTANTIATE_TEST_SUITE_P(
    Reports, SystemMemoryTest,
    testing::Values(Report{"Typical", "MemTotal:       16318340 kB\nMemFree:         1000000 kB\n", 15935},
                    Report{"NotFirstLine", "MemFree:  5 kB\nMemTotal:  2097152 kB", 2048},
                    Report{"BelowOneMegabyte", "MemTotal: 1023 kB\n", 0},
                    Report{"NoTotal", "MemFree:         1000000 kB\n", std::nullopt},
                    Report{"SimilarKeyOnly", "MemTotalX: 2097152 kB\n", std::nullopt},
                    Report{"OtherUnit", "MemTotal: 2048 MB\n", std::nullopt},
                    Report{"Garbage", "MemTotal: lots kB\n", std::nullopt},
                    Report{"Negative", "MemTotal: -2097152 kB\n", std::nullopt},
                    Report{"Huge", "MemTotal: 9223372036854775807 kB\n", 2147483647},
                    Report{"TooLong", "MemTotal: 2097152 kB\n" + std::string(70000, '#'), std::nullopt}),
    [](const testing::TestParamInfo<Report>& info) { return std::string(info.param.label); });

TEST(SystemMemoryLiveTest, TheMachineReportsSome) {
    HeadlessEngine engine(HeadlessPlatform::kDefaultFrameTime, EngineTest::Quiet());
    EXPECT_GT(SystemInfo::SystemMemorySize(), 0);
    // A file that cannot be read counts as unknown and gives 0.
    EXPECT_EQ(SystemInfo::SystemMemorySize(TempFolder() / "missing"), 0);
}

}  // namespace
}  // namespace Engine
