// The skeletal model: a motion's row picks the skeleton and the animation, its rate scales the speed,
// completions chain idles only on the skeleton in use, and the lighting looks override the atlases.

#include <gtest/gtest.h>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "world/characters/models/ModelFixture.h"

namespace ModelTest {
namespace {

// These motions have rows for role 1 that name animations in the fixture's rig file: 1 the idle, 2
// its blink, 5 thinking and 3 the headache, all on adult_45_stand, and 161 the walk on the
// skeleton stand.
constexpr auto kIdle = static_cast<EMotion>(1);
constexpr auto kBlink = static_cast<EMotion>(2);
constexpr auto kThinking = static_cast<EMotion>(5);
constexpr auto kHeadache = static_cast<EMotion>(3);
constexpr auto kWalk = static_cast<EMotion>(161);

class ModelRig2DTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        brannoc = Create<RoleCharacter>(1);
        ASSERT_NE(brannoc, nullptr);
        // The child names must equal the skins in the role's rows, since a row finds its skeleton
        // by that name. No motion here uses sit, which is there to be seen hidden.
        rig = AttachRig(*brannoc, {"adult_45_stand", "stand", "sit"});
        ASSERT_NE(rig, nullptr);
    }
    // Reads track 0, and gives null when the skeleton has no state or the track is empty. A skin
    // that was not attached makes at() throw.
    static const Engine::TrackEntry* Playing(ModelRig2D& model, const std::string& skin) {
        Engine::AnimationState* state = model.skeletonAnimationDic.at(skin)->State();
        return state ? state->GetCurrent(0) : nullptr;
    }

    RoleCharacter* brannoc = nullptr;
    ModelRig2D* rig = nullptr;
};

TEST_F(ModelRig2DTest, AWalkShowsOnlyItsSkeletonAndRunsAtTheRowsRateTimesTheSpeed) {
    ASSERT_EQ(rig->skeletonAnimationDic.size(), 3u);
    ASSERT_EQ(rig->currentSkin, "adult_45_stand") << "initialising idles the role on its standing skeleton";

    brannoc->PlayMotion(kWalk, 1.5f);
    const Engine::Transform& model = rig->GetTransform();
    EXPECT_TRUE(Active(model, "stand"));
    EXPECT_FALSE(Active(model, "adult_45_stand"));
    EXPECT_FALSE(Active(model, "sit"));
    EXPECT_EQ(rig->currentSkin, "stand");
    const Engine::TrackEntry* walk = Playing(*rig, "stand");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->AnimationName(), "walk");
    EXPECT_TRUE(walk->loop);
    // The row's rate is 1.2, so a speed of 1.5 gives 1.2 * 1.5 = 1.8.
    EXPECT_FLOAT_EQ(rig->skeletonAnimationDic.at("stand")->State()->timeScale, 1.8f);

    brannoc->SetMotionSpeed(0.5f);
    // The rate is applied to the new speed alone: 1.2 * 0.5 = 0.6. Scaling the running value
    // instead would give 0.9.
    EXPECT_FLOAT_EQ(rig->skeletonAnimationDic.at("stand")->State()->timeScale, 0.6f);
    // A motion without a row is refused before anything changes, so the walking skeleton stays in
    // use.
    EXPECT_FALSE(rig->PlayMotion(static_cast<EMotion>(141), 1)) << "no row for running";
    EXPECT_EQ(rig->currentSkin, "stand");
}

TEST_F(ModelRig2DTest, IdleCompletionsChainBlinksOnlyWhileTheIdleStillPlays) {
    std::vector<std::string> completed;
    // The finished animation's name is passed along, so that the model can compare it with what it
    // plays now and drop a late completion.
    rig->AddComplete([&](Engine::TrackEntry& entry) {
        completed.push_back(entry.AnimationName());
        rig->PlayMotionOfSameModel(entry.AnimationName(), entry.AnimationName() == "stand_45_idle" ? kBlink : kIdle, 1);
    });
    // Must end after the idle's one-second clip but within the half-second blink that follows. The
    // next 35 steps then carry it past the blink's end.
    engine->Step(70);
    ASSERT_FALSE(completed.empty()) << "the looping idle completes once a second";
    EXPECT_EQ(completed.front(), "stand_45_idle");
    EXPECT_EQ(rig->currentRigInfo->animationName, "stand_45_idle_blink");
    engine->Step(35);
    EXPECT_EQ(rig->currentRigInfo->animationName, "stand_45_idle") << "the blink hands back to the idle";

    brannoc->PlayMotion(kThinking, 1);
    // Same skeleton, but the finished name is the idle's while thinking plays, so the names differ
    // and the call is ignored.
    rig->PlayMotionOfSameModel("stand_45_idle", kBlink, 1);
    EXPECT_EQ(rig->currentRigInfo->animationName, "stand_45_thinking")
        << "a completion of the idle arriving after another motion on the same skeleton is stale";

    brannoc->PlayMotion(kWalk, 1);
    // Here the finished name does match the current animation, so only the second condition can
    // stop the call: the idle's row belongs to adult_45_stand, not to stand.
    rig->PlayMotionOfSameModel("walk", kIdle, 1);
    EXPECT_EQ(rig->currentRigInfo->animationName, "walk") << "the idle lives on another skeleton";
    EXPECT_EQ(rig->currentSkin, "stand");
    EXPECT_EQ(Playing(*rig, "stand")->AnimationName(), "walk");
}

TEST_F(ModelRig2DTest, TheRigsClipsCallTheModelsMethodsByName) {
    brannoc->PlayMotion(kThinking, 1);
    // The event lies at 0.5 seconds. Its effect reaches the role, which then moves the model to
    // the walk's skeleton.
    engine->Step(40);
    EXPECT_EQ(brannoc->curMotion, kWalk) << "the clip's PlayMotion event with 161";
    EXPECT_EQ(rig->currentSkin, "stand");

    brannoc->PlayMotion(kHeadache, 1);
    ASSERT_EQ(rig->currentRigInfo->animationName, "stand_45_headache");
    // This event lies at 0.25 seconds, hence the shorter run. It carries no motion number; the
    // role supplies the one to return to.
    engine->Step(20);
    EXPECT_EQ(brannoc->curMotion, kIdle) << "back to the idle state's own motion";
}

TEST_F(ModelRig2DTest, LookZeroShowsTheAtlasMaterialsAndOtherLooksOverrideEveryPageWithACopy) {
    ASSERT_GE(ZephConfig::rig2DMaterials.size(), 12u);
    // The look 夜晚高亮 draws on entry 3 of the list, and 阴天高亮 further down on entry 8.
    const auto& look = ZephConfig::rig2DMaterials[3];
    rig->SetSkin(ESkin::夜晚高亮);
    for (const auto& [name, skeleton] : rig->skeletonAnimationDic) {
        const auto& pages = skeleton->Data()->Materials();
        ASSERT_EQ(pages.size(), 1u);
        const auto& overrides = skeleton->GetRenderer().customMaterialOverride;
        ASSERT_EQ(overrides.size(), 1u) << name;
        // Overrides are keyed by the atlas page's own material, and the rig file has one page, so
        // one entry is expected. The copy mixes two sources: name and _MainTex from the page,
        // _ColorTex from the look.
        const auto& copy = overrides.at(pages[0].get());
        EXPECT_NE(copy, look) << "every model gets its own copy of the look";
        EXPECT_EQ(copy->Shader(), "Rig/Skeleton Color");
        EXPECT_EQ(copy->name, pages[0]->name);
        EXPECT_EQ(copy->GetTexture("_MainTex"), pages[0]->GetTexture("_MainTex"));
        // Keeps the comparison above from passing merely because both textures are null.
        EXPECT_NE(copy->GetTexture("_MainTex"), nullptr);
        EXPECT_EQ(copy->GetTexture("_ColorTex"), look->GetTexture("_ColorTex"));
    }
    rig->SetSkin(ESkin::阴天高亮);
    const auto& stand = rig->skeletonAnimationDic.at("stand");
    EXPECT_EQ(stand->GetRenderer().customMaterialOverride.size(), 1u) << "a new look replaces the old override";
    EXPECT_EQ(stand->GetRenderer().customMaterialOverride.begin()->second->GetTexture("_ColorTex"),
              ZephConfig::rig2DMaterials[8]->GetTexture("_ColorTex"));

    // Set through the role this time, which passes it on to the rig. An empty override map lets
    // the atlas materials show again.
    brannoc->SetSkin(ESkin::白天);
    for (const auto& [name, skeleton] : rig->skeletonAnimationDic)
        EXPECT_TRUE(skeleton->GetRenderer().customMaterialOverride.empty()) << name;
}

TEST_F(ModelRig2DTest, TheSkeletonsTakeTheCharactersLayerAndOrder) {
    // The offset is set before the layer because the call below is what hands both to the
    // skeletons.
    brannoc->sortOrderOffset = 7;
    brannoc->SetSortingLayer("Role2", true);
    for (const auto& [name, skeleton] : rig->skeletonAnimationDic) {
        EXPECT_EQ(skeleton->GetRenderer().sortingLayerName, "Role2");
        EXPECT_EQ(skeleton->GetRenderer().sortingOrder, brannoc->rootSortingOrder + 7);
    }
}

}  // namespace
}  // namespace ModelTest
