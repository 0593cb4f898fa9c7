/*
 * Checks how facts about the machine become graphics defaults: CPU frequency and memory choose the
 * render quality, and memory sets the texture mipmap limit. The plain functions are tested with
 * values on both sides of their bounds. The other tests use the configuration fixture, and the
 * last group feeds text reports to the component that parses them into static fields.
 */
#include "core/startup/Device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/startup/SystemConfigFixture.h"
#include "engine/scene/SceneObject.h"

namespace CoreTest {
namespace {

using Kestrel::Device;
using Kestrel::Renderquality;

struct Machine {
    int32_t cpuFreq;
    int64_t memory;
    Renderquality level;
};

class DefaultRenderQualityTest : public testing::TestWithParam<Machine> {};

TEST_P(DefaultRenderQualityTest, FollowsTheCpuThenTheMemory) {
    EXPECT_EQ(Device::DefaultRenderQuality(GetParam().cpuFreq, GetParam().memory), GetParam().level)
        << GetParam().cpuFreq << " Hz, " << GetParam().memory << " MB";
}

// The bounds belong to the lower level: 1500000 is still Low and 1500001 Normal, 2000000 still
// Normal and 2000001 High. Memory can overrule the CPU: 512 pulls even 3000000 down to Low, while
// 513 does not. The last row takes both types to their maximum.
INSTANTIATE_TEST_SUITE_P(
    Machines, DefaultRenderQualityTest,
    testing::Values(Machine{0, 8192, Renderquality::Low}, Machine{1500000, 8192, Renderquality::Low},
                    Machine{1500001, 513, Renderquality::Normal}, Machine{1500001, 512, Renderquality::Low},
                    Machine{2000000, 8192, Renderquality::Normal},
                    Machine{2000001, 8192, Renderquality::High}, Machine{2000001, 513, Renderquality::High},
                    Machine{3000000, 512, Renderquality::Low},
                    Machine{INT32_MAX, INT64_MAX, Renderquality::High}));

TEST(TextureMipmapLimitTest, HalvesTexturesUpToOneGigabyte) {
    EXPECT_EQ(Device::TextureMipmapLimit(0), 1);
    // The bound itself still gets the limit of 1, which skips the largest mip level; 1025 is the
    // first value with full textures.
    EXPECT_EQ(Device::TextureMipmapLimit(1024), 1);
    EXPECT_EQ(Device::TextureMipmapLimit(1025), 0);
}

TEST_F(SystemConfigTest, TheMachinesFactsChooseTheDefaults) {
    // No host has reported a CPU frequency: low, whatever the memory.
    EXPECT_EQ(Device::getAndroidDefaultRenderQuality(), Renderquality::Low);
    // 7 is neither accepted result, so the check fails if the call leaves the limit alone. Which
    // of 0 and 1 comes out depends on the machine running the test.
    Engine::QualitySettings::globalTextureMipmapLimit = 7;
    Device::setTextureQuality();
    EXPECT_TRUE(Engine::QualitySettings::globalTextureMipmapLimit == 0 ||
                Engine::QualitySettings::globalTextureMipmapLimit == 1);
    EXPECT_EQ(Device::GetBatteryLevel(), 1.0f);
}

TEST_F(SystemConfigTest, TheRenderQualityLevelIsTheFrameworkSetting) {
    EXPECT_EQ(Device::getRenderQualityLevle(), Renderquality::Normal);
    // Called with an argument this sets the level, and the getter must then return it instead of a
    // computed default.
    Kestrel::SystemConfig::renderquality(Renderquality::VeryHigh);
    EXPECT_EQ(Device::getRenderQualityLevle(), Renderquality::VeryHigh);
}

struct Report {
    std::string text;
    bool read;
    int32_t value;  // when read
};

class HostReportTest : public SystemConfigTest, public testing::WithParamInterface<Report> {
protected:
    // Base classes are constructed before members, so the fixture's engine already exists when
    // this initialiser runs.
    Device& device = engine.GetWorld().CreateObject("Device").AddComponent<Device>();
};

TEST_P(HostReportTest, ADecimalNumberIsStoredAndAnythingElseLogged) {
    // Two different marks show that a failed read leaves each field at its own old value.
    Device::CPUfreq_ = 11;
    Device::ProcessMem = 22;

    device.onGetMaxCpuFreq(GetParam().text);
    device.onGetMemory(GetParam().text);

    EXPECT_EQ(Device::CPUfreq_, GetParam().read ? GetParam().value : 11);
    EXPECT_EQ(Device::ProcessMem, GetParam().read ? GetParam().value : 22);
    // A successful read is silent; a failed one logs a line per handler with the raw text, in the
    // order of the calls.
    const auto logged = Lines(Engine::LogType::Log);
    if (GetParam().read)
        EXPECT_TRUE(logged.empty());
    else
        EXPECT_EQ(logged, (std::vector<std::string>{"cpu freq = " + GetParam().text,
                                                    "RSSMemory_ = " + GetParam().text}));
}

// White space around the number is accepted, as are zero and a negative value, but the whole text
// must be a number: 2.4GHz does not read as 2. The last row is all digits yet exceeds 32 bits, so
// it counts as unreadable.
INSTANTIATE_TEST_SUITE_P(Texts, HostReportTest,
                         testing::Values(Report{"2400000", true, 2400000},
                                         Report{" 1800000\n", true, 1800000}, Report{"0", true, 0},
                                         Report{"-5", true, -5}, Report{"", false, 0},
                                         Report{"fast", false, 0}, Report{"2.4GHz", false, 0},
                                         Report{"99999999999", false, 0}));

}  // namespace
}  // namespace CoreTest
