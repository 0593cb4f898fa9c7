// The UI policy of the configuration on each kind of machine: scaled sizes with their single-precision
// floor, the centring shift, title and hint font sizes, whole objects at the scale rate, and the focus
// repeat base following the device in use.

#include <memory>
#include <string>
#include <vector>

#include "core/startup/ZephConfigFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/widgets/UIHandheldScale.h"

namespace CoreTest {
namespace {

using Zeph::ZephConfig;

struct MachineCase {
    const char* name;
    bool handheld, mobile, steamDeck;
    int size540, size400;
    float offset200;
    int title30;
    float fontPlus;
    int hintFont25;
};

class UIScaleTest : public ConfigTest, public ::testing::WithParamInterface<MachineCase> {
protected:
    void SetUp() override {
        ZephConfig::setupConfig = std::make_shared<Zeph::SetupConfig>();
        ZephConfig::setupConfig->handheldMode = GetParam().handheld;
        ZephConfig::setupConfig->mobileMode = GetParam().mobile;
        ZephConfig::isSteamDeck = GetParam().steamDeck;
    }
};

TEST_P(UIScaleTest, SizesOffsetsAndFontsFollowTheMachine) {
    const MachineCase& c = GetParam();
    EXPECT_EQ(ZephConfig::IsSmallScreen(), c.handheld || c.steamDeck);
    EXPECT_EQ(ZephConfig::GetScaleSize(540, 0), c.size540);
    EXPECT_EQ(ZephConfig::GetScaleSize(400, 0), c.size400);
    EXPECT_NEAR(ZephConfig::GetScaleOffsetX(200), c.offset200, 1e-3);
    EXPECT_EQ(ZephConfig::GetTitleFontSize(30), c.title30);
    EXPECT_FLOAT_EQ(ZephConfig::GetFontSizeScalePlus(), c.fontPlus);
    // A hint's font size: the extra scale adds to the rate before the floor.
    EXPECT_EQ(ZephConfig::GetScaleSize(25, ZephConfig::GetFontSizeScalePlus()), c.hintFont25);
}

TEST_P(UIScaleTest, AnObjectWithTheScaleComponentIsDrawnAtTheRate) {
    Engine::SceneObject& object = engine.GetWorld().CreateObject("hint");
    object.AddComponent<Zeph::UIHandheldScale>();
    const float rate = ZephConfig::GetScaleRate();
    const Engine::Vector3 scale = object.GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, rate);
    EXPECT_FLOAT_EQ(scale.y, rate);
    EXPECT_FLOAT_EQ(scale.z, rate);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, UIScaleTest,
    ::testing::Values(MachineCase{"Desktop", false, false, false, 540, 400, 0, 30, 0, 25},
                      // 1.17 x 400 in single precision lies just below 468.
                      MachineCase{"Handheld", true, false, false, 631, 467, 17, 35, 0, 29},
                      MachineCase{"HandheldTouch", true, true, false, 648, 480, 20, 35, 0, 30},
                      MachineCase{"SmallHandheldPC", false, false, true, 648, 480, 20, 30, 0.03f, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, TheFocusRepeatBaseFollowsTheDeviceInUse) {
    EXPECT_EQ(ZephConfig::GetJoystickCrossCount(), 8);
    ZephConfig::ActiveHandler(true);
    EXPECT_EQ(ZephConfig::GetJoystickCrossCount(), 12);
    ZephConfig::ActiveHandler(false);
    EXPECT_EQ(ZephConfig::GetJoystickCrossCount(), 8);
}

// Thousands of widgets listen to the language; each leaves on its own, some while the others are called.
TEST_F(ConfigTest, EveryListenerLeavesAloneWhereverItStandsAndWhenever) {
    ZephConfig::HandlerChangedEvent event;
    std::vector<int> called;
    std::vector<int> tokens(6);
    for (int i = 0; i < 6; ++i)
        tokens[i] = event.Add([&, i] {
            called.push_back(i);
            if (i == 0) {
                event.Remove(tokens[1]);
                event.Remove(tokens[3]);
            }
        });
    event.Invoke();
    EXPECT_EQ(called, (std::vector<int>{0, 2, 4, 5}));
    // Both around and after the ones that left during the call.
    event.Remove(tokens[0]);
    event.Remove(tokens[4]);
    event.Remove(tokens[3]);  // twice is once
    EXPECT_EQ(event.Count(), 2u);
    called.clear();
    event.Invoke();
    EXPECT_EQ(called, (std::vector<int>{2, 5}));
    event.Remove(tokens[5]);
    event.Remove(tokens[2]);
    EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
}  // namespace CoreTest
