// A role's two models: the skeletal one plays what its table has, the bone-sprite one the rest; looks,
// speeds and layers reach both; the still picture stays until a model draws a skeleton.

#include <gtest/gtest.h>

#include "data/saves/SceneProxy.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "world/characters/Vehicle.h"
#include "world/characters/models/ModelFixture.h"

namespace ModelTest {
namespace {

// For role 1 the rig has a row for 161 but none for 141, so the walk goes to the rig and the run
// to the puppet.
constexpr auto kWalk = static_cast<EMotion>(161);
constexpr auto kRun = static_cast<EMotion>(141);

class RoleModelsTest : public ModelFixture {
protected:
    // Without a Body child this gives false, just as for a hidden picture. The role must already
    // have its model parent.
    static bool StillPictureShown(const RoleCharacter& role) {
        const Engine::Transform* body = role.modelParent->Find("Body");
        return body && body->GetSceneObject().ActiveSelf();
    }
    // Reads the 站姿90 child only, so the puppet must have been built with that posture. An empty
    // track gives an empty string.
    static std::string PuppetPlaying(const ModelPuppet2D& puppet) {
        auto* skeleton =
            puppet.GetTransform().Find("站姿90")->GetSceneObject().GetComponent<Engine::SkeletonAnimation>();
        const Engine::TrackEntry* entry = skeleton->State()->GetCurrent(0);
        return entry ? entry->AnimationName() : "";
    }
};

TEST_F(RoleModelsTest, TheSkeletalModelPlaysWhatItsTableHasAndTheBoneSpriteModelTheRest) {
    auto* brannoc = Create<RoleCharacter>(1);
    ASSERT_NE(brannoc, nullptr);
    ModelPuppet2D* puppet =
        AttachPuppet(*brannoc, {"站姿45", "站姿90"}, json::array({State(141, "walk", true)}));
    ModelRig2D* rig = AttachRig(*brannoc, {"adult_45_stand", "stand"});
    ASSERT_TRUE(puppet && rig);

    brannoc->PlayMotion(kWalk, 1);
    EXPECT_EQ(brannoc->curMotion, kWalk);
    EXPECT_TRUE(rig->showFlag);
    // Shown means the scale recorded at initialisation, hidden means zero. The flag and the scale
    // must change together.
    EXPECT_EQ(rig->GetTransform().LocalScale(), rig->modelScale);
    EXPECT_FALSE(puppet->showFlag);
    EXPECT_EQ(puppet->GetTransform().LocalScale(), Engine::Vector3::Zero());

    brannoc->PlayMotion(kRun, 2);
    EXPECT_EQ(brannoc->curMotion, kRun);
    EXPECT_TRUE(puppet->showFlag);
    EXPECT_TRUE(puppet->IsInMotion(141));
    // A hidden puppet ignores SetSpeed, so with the opposite order the animator would have kept
    // its earlier speed.
    EXPECT_FLOAT_EQ(puppet->animator->speed, 2) << "shown before it takes the speed";
    EXPECT_FALSE(rig->showFlag);
    EXPECT_EQ(rig->GetTransform().LocalScale(), Engine::Vector3::Zero());
    // The run also selects the posture: 141 shows the 站姿90 child, the one PuppetPlaying reads.
    EXPECT_TRUE(Active(puppet->GetTransform(), "站姿90"));
    EXPECT_FALSE(Active(puppet->GetTransform(), "站姿45"));
    // The motion sets only the animator's integer at first; the state and the skeleton's track
    // follow in the next frames.
    engine->Step(3);
    EXPECT_EQ(PuppetPlaying(*puppet), "walk");

    // Neither model has this one: the bone-sprite model keeps what it plays.
    brannoc->PlayMotion(static_cast<EMotion>(163), 1);
    engine->Step(3);
    EXPECT_EQ(PuppetPlaying(*puppet), "walk");
    EXPECT_TRUE(puppet->showFlag);
}

TEST_F(RoleModelsTest, TheStillPictureStaysUntilAModelDrawsASkeleton) {
    // The sample's rigs load with her: her still picture gives way to them.
    auto* maelis = Create<RoleCharacter>(2);
    ASSERT_NE(maelis, nullptr);
    EXPECT_NE(maelis->modelRig2D, nullptr);
    EXPECT_NE(maelis->modelPuppet2D, nullptr);
    EXPECT_FALSE(StillPictureShown(*maelis));

    // The bus's bone-sprite model draws a skeleton too.
    auto* bus = Create<RoleCharacter>(1501);
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->modelRig2D, nullptr);
    EXPECT_NE(bus->modelPuppet2D, nullptr);
    EXPECT_FALSE(StillPictureShown(*bus));

    // A vehicle with no model in the sample keeps its picture, also under a model whose file is refused.
    auto& bare = Make<Vehicle>("无模型", [&](Vehicle& v) {
        Engine::SceneObject& model = engine->GetWorld().CreateObject("Model", &v.GetTransform());
        // The picture is built by hand under the names the role looks up, Model and Body, so that
        // there is one to keep or hide.
        engine->GetWorld().CreateObject("Body", &model.GetTransform()).AddComponent<Engine::SpriteRenderer>();
    });
    // The vehicle picks up its model parent in the first frame, and AttachRig below needs it.
    engine->Step();
    ASSERT_TRUE(bare.modelParent);
    EXPECT_EQ(bare.modelPuppet2D, nullptr);
    EXPECT_TRUE(StillPictureShown(bare));
    ModelRig2D* refused = AttachRig(bare, {"adult_90_stand"}, kRefusedRig);
    // A refused file does not stop the model from being made. The object exists and is
    // initialised, only without a skeleton, so the check for hiding the picture has to look at the
    // skeletons and not at the model pointer.
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->skeletonAnimationDic.empty()) << "a refused skeleton is no skeleton to play on";
    EXPECT_TRUE(StillPictureShown(bare));
    EXPECT_FALSE(refused->PlayMotion(static_cast<EMotion>(101), 1));

    // Replaces the empty model with one from the valid file; one loaded skeleton is enough to hide
    // the picture.
    ASSERT_NE(AttachRig(bare, {"default"}), nullptr);
    EXPECT_FALSE(StillPictureShown(bare));
}

TEST_F(RoleModelsTest, UpdatingTheLookLightsBothModelsForTheHomeAtNightWithTheLampOn) {
    // Has to come first, as the next line writes into the save data.
    StartGame();
    proxy->saveData->lampState = 1;
    MapMgr::nowMapId = EGameMap::家;
    // The role is created at night and then switched to day, so look 0 below must come from
    // UpdateSkin and cannot be left over from an earlier state.
    MapMgr::weatherCur = EMapWeather::夜晚;
    auto* brannoc = Create<RoleCharacter>(1);
    ASSERT_NE(brannoc, nullptr);
    ModelPuppet2D* puppet = AttachPuppet(*brannoc, {"站姿45"}, json::array());
    ModelRig2D* rig = AttachRig(*brannoc, {"adult_45_stand"});
    ASSERT_TRUE(puppet && rig);
    // Guards the indexing below; entry 5 is the highest one used.
    ASSERT_GE(ZephConfig::puppet2DMaterials.size(), 12u);

    MapMgr::weatherCur = EMapWeather::白天;
    brannoc->UpdateSkin();
    for (const auto* sprite : puppet->GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        EXPECT_EQ(sprite->material, ZephConfig::puppet2DMaterials[0]);
    EXPECT_TRUE(rig->skeletonAnimationDic.at("adult_45_stand")->GetRenderer().customMaterialOverride.empty());

    MapMgr::weatherCur = EMapWeather::夜晚;
    brannoc->UpdateSkin();
    // Sprites share the listed material itself, so the pointers can be compared. The rig holds its
    // own copy per page, which is why only its _ColorTex is compared further down.
    for (const auto* sprite : puppet->GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        EXPECT_EQ(sprite->material, ZephConfig::puppet2DMaterials[5]);
    const auto& overrides =
        rig->skeletonAnimationDic.at("adult_45_stand")->GetRenderer().customMaterialOverride;
    // Home, night and a lit lamp together select look 5 for both models. By day, with the same map
    // and lamp, it was look 0 and the rig had no override.
    ASSERT_EQ(overrides.size(), 1u);
    EXPECT_EQ(overrides.begin()->second->GetTexture("_ColorTex"),
              ZephConfig::rig2DMaterials[5]->GetTexture("_ColorTex"));
}

}  // namespace
}  // namespace ModelTest
