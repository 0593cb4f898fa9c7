// The configuration's character tables: built once, with the rows and looks the models ask for.

#include <gtest/gtest.h>

#include "core/startup/ZephConfig.h"
#include "engine/render/Material.h"
#include "world/characters/RigData.h"

namespace {

using namespace Zeph;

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
    for (size_t skin = 1; skin < 12; ++skin) {
        EXPECT_EQ(ZephConfig::puppet2DMaterials[skin]->Shader(), "Zeph/ImgMultiply");
        EXPECT_EQ(ZephConfig::rig2DMaterials[skin]->Shader(), "Rig/Skeleton Color");
    }
    const auto night = ZephConfig::puppet2DMaterials[3];
    ZephConfig::InitSkinMaterial();
    EXPECT_EQ(ZephConfig::puppet2DMaterials[3], night);
    ZephConfig::puppet2DMaterials.clear();
    ZephConfig::rig2DMaterials.clear();
}

}  // namespace
