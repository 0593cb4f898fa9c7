// The atlas service: atlases from real bundles kept by path, loaded again once gone, refused when the
// bundle holds something else; the key-icon atlas of each device, in the sample package too; the drawn
// size of key icons.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/startup/SetupConfig.h"
#include "core/startup/ZephConfig.h"
#include "data/bundles/BundleFixture.h"
#include "data/resources/AtlasService.h"
#include "data/tables/TableFixture.h"
#include "support/BootPastLogo.h"
#include "support/PngHeader.h"

namespace ResourcesTest {
namespace {

using Zeph::AtlasService;
using Zeph::ZephConfig;

// Loads atlases through the service from bundles packed on the spot and from the sample package,
// and checks the icon sizes without any bundle. The service's `atlas` map holds weak references by
// path, so a test decides how long an atlas lives by keeping or dropping the pointer it got. The
// device is given as two flags or read from the static ZephConfig, which the first fixture puts
// back afterwards. One list of devices feeds both the packed and the sample tests.
const std::string kKeys = "UI/Keys.atlas";

class AtlasServiceTest : public BundleTest::BundleFixture {
protected:
    // The manifest puts the picture into the atlas's bundle, so loading the atlas can also find
    // its texture. The note becomes a bundle that loads but holds no atlas.
    AtlasServiceTest() {
        Pack({{kKeys, R"({"texture": "UI/Keys.png", "sprites": [{"name": "A", "width": 32, "height": 32}]})"},
              {"UI/Keys.png", EngineTest::PngHeader(64, 64)},
              {"Texts/Note.txt", "not an atlas"}},
             nlohmann::json::parse(R"({"bundles": [{"path": "UI/Keys.atlas", "assets": ["UI/Keys.png"]}]})"));
        Boot();
    }
    // ZephConfig is static, so a device chosen by one test would otherwise reach the next.
    ~AtlasServiceTest() override {
        ZephConfig::handlerActive = false;
        ZephConfig::setupConfig = setup;
    }

    AtlasService& service = AtlasService::Instance();
    // Members are initialised before the constructor's body, so this is the configuration from
    // before Boot.
    const std::shared_ptr<Zeph::SetupConfig> setup = ZephConfig::setupConfig;
};

TEST_F(AtlasServiceTest, AnAtlasIsKeptByPathUntilNothingHoldsItThenLoadedAgain) {
    auto first = service.GetAtlasAbsolute(kKeys);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Sprite("A"));
    EXPECT_TRUE(first->GetTexture());

    // With the bundle's record gone and its file removed, only the kept atlas can answer.
    system->RemoveAll();
    const auto file = BundleFolder() / BundleTest::BundleName(kKeys);
    const auto moved = file.string() + ".aside";
    // Moving the file away makes a second load impossible, so an equal pointer can only come from
    // the map.
    std::filesystem::rename(file, moved);
    EXPECT_EQ(service.GetAtlasAbsolute(kKeys), first);

    // The file has to be back before the last reference is dropped, because the next request reads
    // it again.
    std::filesystem::rename(moved, file);
    first.reset();
    // Dropping the atlas does not remove its entry; it stays behind expired, and the reload below
    // fills the same entry, so the size remains 1.
    ASSERT_EQ(service.atlas.size(), 1u);
    EXPECT_TRUE(service.atlas.at(kKeys).expired());
    const auto again = service.GetAtlasAbsolute(kKeys);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->Sprite("A"));
    EXPECT_EQ(service.atlas.size(), 1u);
    EXPECT_EQ(service.atlas.at(kKeys).lock(), again);
}

// The three requests fail differently: no bundle, a bundle with plain text, and a relative path
// with no bundle behind it. None may leave an entry in the map.
TEST_F(AtlasServiceTest, NoBundleOrOneHoldingNoAtlasGivesNullAndKeepsNothing) {
    EXPECT_FALSE(service.GetAtlasAbsolute("UI/Missing.atlas"));
    EXPECT_FALSE(service.GetAtlasAbsolute("Texts/Note.txt"));
    EXPECT_FALSE(service.GetAtlasRelative("系统"));
    EXPECT_TRUE(service.atlas.empty());
}

struct KeyAtlasCase {
    bool mobileMode;
    bool handlerActive;
    const char* name;
    const char* sprite;  // an icon of that device's atlas only
};

// With both flags set the gamepad's atlas is chosen, so the last two rows expect the same name.
const auto kDevices = ::testing::Values(KeyAtlasCase{false, false, "键鼠按键", "Space"},
                                        KeyAtlasCase{true, false, "触控按键", "互动"},
                                        KeyAtlasCase{false, true, "手柄按键", "LBRB"},
                                        KeyAtlasCase{true, true, "手柄按键", "LBRB"});

class KeyAtlasTest : public AtlasServiceTest, public ::testing::WithParamInterface<KeyAtlasCase> {};

// The kept entry under the relative path of the device's atlas answers, so the path is the one asked for.
TEST_P(KeyAtlasTest, TheDevicesAtlasIsAskedForByItsRelativePath) {
    const auto& c = GetParam();
    EXPECT_EQ(AtlasService::KeyAtlasName(c.mobileMode, c.handlerActive), c.name);
    // The map does not keep the atlas alive, so this pointer must be held until the last
    // comparison.
    const auto keys = service.GetAtlasAbsolute(kKeys);
    ASSERT_TRUE(keys);
    // No bundle was packed under this path, for example "Atlas/按键图标/手柄按键.template", so a wrongly
    // built path would give null.
    service.atlas[std::string("Atlas/按键图标/") + c.name + ".template"] = keys;
    EXPECT_EQ(service.GetKeyAtlas(c.mobileMode, c.handlerActive), keys);

    // A new configuration is put in place instead of changing the current one, which the
    // destructor restores. The overload without arguments takes both flags from ZephConfig.
    ZephConfig::setupConfig = std::make_shared<Zeph::SetupConfig>();
    ZephConfig::setupConfig->mobileMode = c.mobileMode;
    ZephConfig::handlerActive = c.handlerActive;
    EXPECT_EQ(service.GetKeyAtlas(), keys);
}

INSTANTIATE_TEST_SUITE_P(Devices, KeyAtlasTest, kDevices);

class SampleKeyAtlasTest : public DataTest::TableFixture, public ::testing::WithParamInterface<KeyAtlasCase> {
protected:
    // An ASSERT cannot be used in a constructor, so the result is stored and the test checks it
    // first.
    SampleKeyAtlasTest() : TableFixture(EngineTest::GameEngine::SamplePackage()) {
        booted = EngineTest::BootPastLogo(*engine);
    }
    // The start-up sets these static flags; cleared, they cannot make the next test's start-up
    // look finished.
    ~SampleKeyAtlasTest() override { ZephConfig::loadedUI = ZephConfig::loadedFlip = ZephConfig::loadedSave = false; }

    bool booted = false;
};

// The packaged atlases answer the template paths the service asks for, and their icons are as wide as
// the service draws them on the atlas's own device (touch sizes win over an active gamepad's).
TEST_P(SampleKeyAtlasTest, TheKeyAndRelativePathsFindThePackagedAtlas) {
    ASSERT_TRUE(booted) << "the sample package did not reach its logo";
    const auto& c = GetParam();
    AtlasService& service = AtlasService::Instance();
    const auto keys = service.GetKeyAtlas(c.mobileMode, c.handlerActive);
    ASSERT_TRUE(keys) << c.name;
    EXPECT_TRUE(keys->GetTexture());
    const Engine::UISpriteData* icon = keys->Sprite(c.sprite);
    ASSERT_TRUE(icon) << c.sprite;
    // The two lookups rank the flags differently: the atlas goes by the gamepad first, the size by
    // touch first. With both set, LBRB would get the touch factor 1 instead of 2, so touch is
    // switched off here.
    const bool touch = c.mobileMode && !c.handlerActive;
    // The icon's height is passed as the minimum size, and element 0 of the result is the width.
    EXPECT_EQ(icon->width, AtlasService::GetKeyIconSize(touch, c.handlerActive, c.sprite, icon->height)[0]);
    // The relative path gets the same prefix and ending as the device's path, so both requests
    // share one entry and one atlas.
    EXPECT_EQ(service.GetAtlasRelative(std::string("按键图标/") + c.name), keys);
    EXPECT_EQ(service.atlas.count(std::string("Atlas/按键图标/") + c.name + ".template"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Devices, SampleKeyAtlasTest, kDevices);

struct IconCase {
    bool mobileMode;
    bool handlerActive;
    const char* sprite;
    int minSize;
    int width;
};

class KeyIconSizeTest : public ::testing::TestWithParam<IconCase> {};

// The factors are 1.5, 3.5, 2 or 1. At 1.5, 35 gives 52.5 and becomes 52, while 33 gives 49.5 and
// becomes 50; Space at 3.5 turns 35 into 122 and 37 into 130. Rounding halves up would give 53 and
// 123.
TEST_P(KeyIconSizeTest, WidthIsTheFactorTimesTheSizeWithHalvesToEven) {
    const auto& c = GetParam();
    // The service returns the width first and the unchanged minimum size second.
    const std::array<int, 2> size{c.width, c.minSize};
    EXPECT_EQ(AtlasService::GetKeyIconSize(c.mobileMode, c.handlerActive, c.sprite, c.minSize), size)
        << c.sprite;
}

// A wide icon is wide only on its own device: Space has factor 3.5 on the keyboard but 1 on touch
// and gamepad, and LBRB is doubled only for the gamepad. Other names keep factor 1.
INSTANTIATE_TEST_SUITE_P(Devices, KeyIconSizeTest,
                         ::testing::Values(IconCase{true, false, "互动", 35, 52},
                                           IconCase{true, false, "Space", 35, 35},
                                           IconCase{true, true, "LBRB", 35, 35},
                                           IconCase{false, false, "空格", 35, 52},
                                           IconCase{false, false, "tab", 33, 50},
                                           IconCase{false, false, "shift", 31, 46},
                                           IconCase{false, false, "Space", 35, 122},
                                           IconCase{false, false, "Space", 37, 130},
                                           IconCase{false, false, "LBRB", 35, 35},
                                           IconCase{false, true, "LBRB", 35, 70},
                                           IconCase{false, true, "Space", 35, 35},
                                           IconCase{false, true, "L摇杆2", 35, 35}));

}  // namespace
}  // namespace ResourcesTest
