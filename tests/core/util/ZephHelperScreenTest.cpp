/*
 * Checks how the helpers report the largest screen size, name and filter window sizes, and convert
 * between screen and world points. The display cases feed a current resolution and a list into the
 * fixture's headless platform, then read back both the result and the log. The window sizes are
 * pure lookups that need no engine. The last test moves a point through a main camera to the
 * widget screen, and a screen point back to the map, whose depth is static state shared with other
 * tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/startup/ZephConfigFixture.h"
#include "core/util/ZephHelper.h"
#include "engine/physics/Camera.h"
#include "engine/scene/SceneObject.h"

namespace CoreTest {
namespace {

using Zeph::EWindowSize;
using Zeph::ZephHelper;

struct DisplayCase {
    const char* name;
    Engine::Resolution current;
    std::vector<Engine::Resolution> list;
    std::array<int32_t, 2> expected;
};

class FullScreenSizeTest : public ConfigTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(FullScreenSizeTest, WidestThenTallestStartingFromTheCurrentResolution) {
    // Both settings must be in place before the call, which reads the platform at that moment.
    engine.Platform().SetScreenSize(GetParam().current);
    engine.Platform().SetResolutions(GetParam().list);
    EXPECT_EQ(ZephHelper::GetFullScreenSize(), GetParam().expected);
    EXPECT_EQ(ZephHelper::GetScreenSize(), Engine::Vector2(static_cast<float>(GetParam().current.width),
                                                           static_cast<float>(GetParam().current.height)));
    // Read after both size calls, so the two together may write no more than these two lines:
    // first the current size, then the largest.
    const auto lines = Lines(Engine::LogType::Log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "当前屏幕分辨率：" + std::to_string(GetParam().current.width) + "x" +
                            std::to_string(GetParam().current.height));
    EXPECT_EQ(lines[1], "最大屏幕分辨率：" + std::to_string(GetParam().expected[0]) + "x" +
                            std::to_string(GetParam().expected[1]));
}

// Width decides first and height only breaks ties: 2560x1080 beats 1920x1440 although it is lower.
// The current size takes part as well, so 3840x1600 wins over a list that stops at 2560, and with
// an empty list it is the answer.
INSTANTIATE_TEST_SUITE_P(
    Displays, FullScreenSizeTest,
    ::testing::Values(
        DisplayCase{"TallerOfTheSameWidth", {1920, 1080}, {{1920, 1080}, {1920, 1200}}, {1920, 1200}},
        DisplayCase{"CurrentWiderThanTheList", {3840, 1600}, {{1920, 1200}, {2560, 1440}}, {3840, 1600}},
        DisplayCase{
            "WiderWinsOverTaller", {1280, 720}, {{1600, 1200}, {2560, 1080}, {1920, 1440}}, {2560, 1080}},
        DisplayCase{"NoList", {1366, 768}, {}, {1366, 768}}),
    [](const auto& info) { return info.param.name; });

struct SizeCase {
    int32_t value;
    std::string name;
    std::optional<std::array<int32_t, 2>> size;
};

class WindowSizeNameTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizeNameTest, NameAndSizeOfTheValue) {
    const auto w = static_cast<EWindowSize>(GetParam().value);
    EXPECT_EQ(ZephHelper::GetWindowSizeName(w), GetParam().name);
    EXPECT_EQ(ZephHelper::ParseWindowSize(w), GetParam().size);
}

// Values 0 to 7 have sizes. 8 and -1 lie just outside: their name is the bare number and they have
// no size.
INSTANTIATE_TEST_SUITE_P(Values, WindowSizeNameTest,
                         ::testing::Values(SizeCase{0, "1280x720", std::array<int32_t, 2>{1280, 720}},
                                           SizeCase{3, "1600x900", std::array<int32_t, 2>{1600, 900}},
                                           SizeCase{4, "1680x1050", std::array<int32_t, 2>{1680, 1050}},
                                           SizeCase{7, "2560x1440", std::array<int32_t, 2>{2560, 1440}},
                                           SizeCase{8, "8", std::nullopt}, SizeCase{-1, "-1", std::nullopt}));

TEST(WindowSizeTest, OffersOnlySizesThatFitTheScreen) {
    const std::array<int32_t, 2> full = {1920, 1080};
    EXPECT_EQ(ZephHelper::GetWindowSize(EWindowSize::W2560x1440, full), std::nullopt);
    // A size equal to the screen still fits. Both sides are compared: 1920x1200 matches the width
    // but its 1200 exceeds 1080.
    EXPECT_EQ(ZephHelper::GetWindowSize(EWindowSize::W1920x1080, full), "1920x1080");
    EXPECT_EQ(ZephHelper::GetWindowSize(EWindowSize::W1920x1200, full), std::nullopt) << "too tall";
    EXPECT_EQ(ZephHelper::GetWindowSize(EWindowSize::W1280x720, full), "1280x720");
    // A value without a size is not offered at all, even though GetWindowSizeName would give it a
    // name.
    EXPECT_EQ(ZephHelper::GetWindowSize(static_cast<EWindowSize>(8), full), std::nullopt);
}

// A point at the centre of a perspective main camera's view sits at the widget screen's centre, and a
// screen point goes back to the map's depth.
TEST_F(ConfigTest, WorldPointsMapToTheWidgetScreenAndScreenPointsToTheMapDepth) {
    // Has to run before the camera is made below; without one the answer is the zero vector.
    EXPECT_EQ(ZephHelper::WorldPosToWidgetPos({1, 2, 3}), Engine::Vector3::Zero()) << "no main camera";
    Engine::SceneObject& eye = engine.GetWorld().CreateObject("eye");
    // The tag is what makes this the main camera that the conversion looks for.
    eye.SetTag(Engine::Camera::kMainCameraTag);
    eye.GetTransform().SetPosition({0, 0, -10});
    eye.AddComponent<Engine::Camera>();
    const Engine::Vector3 centre = ZephHelper::WorldPosToWidgetPos({0, 0, 0});
    EXPECT_NEAR(centre.x, 0, 1e-3f);
    EXPECT_NEAR(centre.y, 0, 1e-3f);
    // z is the distance in front of the camera: from -10 to 0 makes 10.
    EXPECT_NEAR(centre.z, 10, 1e-3f);
    EXPECT_GT(ZephHelper::WorldPosToWidgetPos({1, 0, 0}).x, 0);

    // Static, so it is set back to 0 at the end. A depth other than zero shows that the returned z
    // comes from the map and not from the camera.
    Zeph::ZephConfig::mapZ = 0.5f;
    const Engine::Vector3 world = Zeph::ZephConfig::ChangeScreenWordPos({960, 540});
    EXPECT_FLOAT_EQ(world.z, 0.5f);
    EXPECT_NEAR(world.x, 0, 1e-3f);
    Zeph::ZephConfig::mapZ = 0;
}

}  // namespace
}  // namespace CoreTest
