// The configuration's character tables: built once, with the rows and looks the models ask for.

#include <gtest/gtest.h>

#include <string>

#include "core/loop/BootObjects.h"
#include "core/loop/ZephGame.h"
#include "core/loop/ZephMain.h"
#include "core/startup/ZephConfig.h"
#include "engine/render/Material.h"
#include "support/ConsoleCapture.h"
#include "world/characters/RigData.h"

namespace {

using namespace Zeph;

// Builds the shared tables of motions and lighting materials and reads them back, first without an
// engine, then with the sample package booted, then with an engine that has no package. The tables
// are static and a repeated call keeps what is already there, so each test empties what it built,
// or the next one would read old entries. Motions are looked up by character id and motion and
// give null when there is no row; materials are looked up by the number of their look, with 0 for
// day.
TEST(CharacterTablesTest, TheMotionTableIsBuiltOnceAndKeepsTheFirstRowOfAMotion) {
    ZephConfig::InitRigData();
    const auto table = ZephConfig::rigData;
    ASSERT_TRUE(table);
    ZephConfig::InitRigData();
    EXPECT_EQ(ZephConfig::rigData, table) << "later calls do nothing";

    const RigAnimaInfo* walk = table->GetInfo(1, static_cast<EMotion>(161));
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->animationName, "walk");
    EXPECT_EQ(walk->skin, "stand");
    EXPECT_TRUE(walk->loop);
    EXPECT_FLOAT_EQ(walk->speedRate, 1.2f);
    EXPECT_EQ(table->GetInfo(1005, static_cast<EMotion>(1))->animationName, "idle") << "the last crowd row";
    EXPECT_EQ(table->GetInfo(1006, static_cast<EMotion>(161)), nullptr) << "the crowd walks on its sprites";
    EXPECT_EQ(table->GetInfo(1101, EMotion::None), nullptr);

    // A table filled by hand, apart from the shared one. Both rows have id 7 and motion 1, and the
    // later duplicate is ignored rather than replacing the first.
    RigData rows;
    rows.AddInfo(7, static_cast<EMotion>(1), "first", "a", true, 1);
    rows.AddInfo(7, static_cast<EMotion>(1), "second", "b", false, 2);
    EXPECT_EQ(rows.GetInfo(7, static_cast<EMotion>(1))->animationName, "first");
    ZephConfig::rigData.reset();
}

TEST(CharacterTablesTest, EveryLightingLookHasItsMaterialsOnce) {
    ZephConfig::InitSkinMaterial();
    ASSERT_EQ(ZephConfig::puppet2DMaterials.size(), 12u);
    ASSERT_EQ(ZephConfig::rig2DMaterials.size(), 12u);
    EXPECT_EQ(ZephConfig::puppet2DMaterials[0]->Shader(), "Sprites/Default");
    EXPECT_EQ(ZephConfig::rig2DMaterials[0], nullptr) << "skeletons keep their own by day";
    // Starts at 1 because day is the exception checked above: it has a plain sprite shader and no
    // skeleton material.
    for (size_t skin = 1; skin < 12; ++skin) {
        EXPECT_EQ(ZephConfig::puppet2DMaterials[skin]->Shader(), "Zeph/ImgMultiply");
        EXPECT_EQ(ZephConfig::rig2DMaterials[skin]->Shader(), "Rig/Skeleton Color");
    }
    // Getting the same material after a second call shows that the table is not rebuilt. That is
    // also why both tables are cleared at the end.
    const auto night = ZephConfig::puppet2DMaterials[3];
    ZephConfig::InitSkinMaterial();
    EXPECT_EQ(ZephConfig::puppet2DMaterials[3], night);
    ZephConfig::puppet2DMaterials.clear();
    ZephConfig::rig2DMaterials.clear();
}

// The game booted on the sample package, its bundles open.
class BootedTablesTest : public ::testing::Test {
protected:
    // This body runs before the engine member is destroyed, so the materials are let go while the
    // engine they were loaded under still exists. The flags are static and would otherwise carry
    // over into the next test.
    ~BootedTablesTest() override {
        ZephConfig::loadedTable = ZephConfig::loadedLocalization = ZephConfig::loadedUI =
            ZephConfig::loadedFlip = ZephConfig::loadedSave = false;
        ZephConfig::puppet2DMaterials.clear();
        ZephConfig::rig2DMaterials.clear();
    }
    // Booting happens here and not in a constructor because the ASSERT macros return from the
    // function, which a constructor does not allow. If one fails, the test body is not run.
    void SetUp() override {
        auto* game = static_cast<ZephGame*>(CreateBootObjects(engine->GetWorld()).GetGame());
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(engine->StepUntil([&] { return game->isReady(); }, 20));
    }
    EngineTest::GameEngine engine{1.0f / 60.0f, EngineTest::GameEngine::SamplePackage()};
};

// The lighting pictures come from the package, one shared by the two materials of a look.
TEST_F(BootedTablesTest, EveryLookButDayMultipliesByItsOwnLightingPicture) {
    ZephConfig::InitSkinMaterial();
    ASSERT_EQ(ZephConfig::puppet2DMaterials.size(), 12u);
    EXPECT_FALSE(ZephConfig::puppet2DMaterials[0]->HasProperty("_ColorTex")) << "day draws as it is";
    const char* names[] = {"傍晚亮",   "傍晚暗",   "夜晚高亮", "夜晚深亮", "夜晚浅暗", "夜晚深暗",
                           "夜晚渐暗", "阴天高亮", "阴天浅亮", "阴天暗",   "纯黑"};
    // Day has no picture, so the names start at look 1: look 3 reads names[2], which is 夜晚高亮.
    for (size_t skin = 1; skin < 12; ++skin) {
        const std::string name = names[skin - 1];
        const auto picture = ZephConfig::puppet2DMaterials[skin]->GetTexture("_ColorTex");
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->Path(), "Texture/SkinTexture/" + name + ".png");
        EXPECT_EQ(ZephConfig::rig2DMaterials[skin]->GetTexture("_ColorTex"), picture) << name;
    }
}

// Without a package nothing loads: each look says so and keeps an empty lighting texture.
TEST(CharacterTablesTest, AMissingLightingPictureIsReportedAndLeavesTheTextureEmpty) {
    EngineTest::GameEngine engine;
    ZephConfig::InitSkinMaterial();
    ASSERT_EQ(ZephConfig::rig2DMaterials.size(), 12u);
    // The property is there but holds no texture, unlike day's sprite material, which does not
    // have the property at all.
    EXPECT_TRUE(ZephConfig::rig2DMaterials[11]->HasProperty("_ColorTex"));
    EXPECT_EQ(ZephConfig::rig2DMaterials[11]->GetTexture("_ColorTex"), nullptr);
    EXPECT_TRUE(engine.Logged("加载Texture资源错误：Texture\\SkinTexture/纯黑.png"));
    ZephConfig::puppet2DMaterials.clear();
    ZephConfig::rig2DMaterials.clear();
}

}  // namespace
