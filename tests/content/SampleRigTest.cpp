// The sample characters' cut-out rigs as the game meets them, loaded from content/ through the engine:
// every skeleton file loads and stands on its feet, as tall as the still picture it replaces (also while
// walking); the skeletal form has every animation the motion table names for its skins; the bone-sprite
// form plays each movement and posture motion on the one posture child a role shows for it, and the turn
// hands the role back to its state once. The street's cat jumps on its events, the bird plays its motions
// on the skeleton of its model's root, and the juice-shop keeper blinks in his idle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/loop/GameComponents.h"
#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "engine/assets/FolderSource.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/Templates.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/Quiet.h"
#include "world/characters/RigData.h"

namespace ContentTest {
namespace {

namespace fs = std::filesystem;

using Engine::SkeletonAnimation;
using Engine::SkeletonData;

fs::path SampleAssets() {
    const char* dir = std::getenv("ZEPH_SOURCE_DIR");
    return fs::path(dir ? dir : ".") / "content" / "AB";
}

constexpr float kHalfPixel = 0.1f;  // at 5 pixels to a unit

struct SampleCharacter {
    int32_t id;
    std::string folder;  // below content/AB
    // What the bone-sprite form must play: the idles of both facings, walking, backing, running and
    // turning, and a role's two postures.
    std::vector<int32_t> boneSpriteMotions;
    float height = 6.4f;  // the still picture's, which the maps scale
};

const std::vector<SampleCharacter> kCharacters = {
    {1, "Animation/Role/Brannoc", {1, 101, 161, 181, 141, 601, 201, 301}},
    {2, "Animation/Role/Maelis", {1, 101, 161, 181, 141, 601, 201, 571}},
    {3, "Animation/Role/Teodra", {1, 101, 161, 181, 141, 601, 201, 301}},
    {1006, "Animation/NPC/大叔", {1, 161, 181, 141, 601}},
    {1007, "Animation/NPC/大妈", {401, 161, 181, 141, 601}},
    // Sitting from the front, lying and standing from the side; it walks and jumps but never turns.
    {11, "Animation/Role/猫", {531, 532, 533, 534, 301, 303, 161, 103, 104}, 2.4f},
};

// The lowest and highest y any shown picture reaches in the skeleton's current pose.
std::pair<float, float> VerticalExtent(const Engine::Skeleton& skeleton) {
    float low = 1e9f, high = -1e9f;
    for (const Engine::Slot& slot : skeleton.Slots()) {
        if (!slot.attachment) continue;
        const Engine::Bone& bone = skeleton.Bones()[slot.data->bone];
        for (const Engine::Vector2& corner : slot.attachment->corners) {
            const float y = bone.LocalToWorld(corner).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    return {low, high};
}

class SampleRigTest : public ::testing::Test {
protected:
    SampleRigTest() : engine(0.02f, EngineTest::Quiet()) {
        Runtime().GetAssets().AddSource(std::make_shared<Engine::FolderSource>(SampleAssets()));
        Runtime().GetLog().Subscribe([this](const Engine::LogEntry& e) {
            if (e.type == Engine::LogType::Error || e.type == Engine::LogType::Warning) problems.push_back(e.text);
        });
        Zeph::RegisterGameComponents(Runtime().GetComponents());
        Zeph::ZephConfig::InitRigData();
    }

    Engine::Runtime& Runtime() { return engine.GetRuntime(); }

    Engine::SceneObject* Instantiate(const std::string& path) {
        auto asset = Runtime().GetAssets().Load<Engine::TemplateAsset>(path);
        Engine::SceneObject* made = asset ? Runtime().GetTemplates().Instantiate(*asset) : nullptr;
        EXPECT_NE(made, nullptr) << path << ": " << (problems.empty() ? "" : problems.back());
        return made;
    }

    static SkeletonAnimation* SkeletonOf(Engine::Transform* child) {
        return child->GetSceneObject().GetComponent<SkeletonAnimation>();
    }

    Engine::HeadlessEngine engine;
    std::vector<std::string> problems;
};

TEST_F(SampleRigTest, EverySkeletonStandsOnItsFeetAsTallAsThePictureItReplaces) {
    for (const SampleCharacter& character : kCharacters) {
        float tallest = 0;
        for (const auto& entry : fs::directory_iterator(SampleAssets() / character.folder)) {
            if (entry.path().extension() != ".skel") continue;
            const std::string path = character.folder + "/" + entry.path().filename().string();
            auto data = Runtime().GetAssets().Load<SkeletonData>(path);
            ASSERT_TRUE(data) << path;
            for (const auto& page : data->Pages()) EXPECT_TRUE(page.texture) << path << ": " << page.texturePath;

            Engine::Skeleton skeleton(data);
            const auto [low, high] = VerticalExtent(skeleton);
            EXPECT_NEAR(low, 0, kHalfPixel) << path;
            EXPECT_LE(high, character.height + kHalfPixel) << path;
            tallest = std::max(tallest, high);

            // The hips drop as a foot lands: walking forwards or backwards, no foot sinks or floats.
            for (const char* gait : {"walk", "walk_back"}) {
                if (!data->HasAnimation(gait)) continue;
                Engine::AnimationState state(data);
                ASSERT_TRUE(state.SetAnimation(0, gait, true));
                for (int step = 0; step < 50; ++step) {
                    state.Update(0.02f);
                    state.Apply(skeleton);
                    skeleton.UpdateWorldTransform();
                    EXPECT_NEAR(VerticalExtent(skeleton).first, 0, kHalfPixel) << path << " " << gait << " at " << step;
                }
            }
        }
        EXPECT_NEAR(tallest, character.height, kHalfPixel) << character.folder;
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(SampleRigTest, TheSkeletalFormHasEveryAnimationTheMotionTableNamesForItsSkins) {
    for (const SampleCharacter& character : kCharacters) {
        Engine::SceneObject* model = Instantiate(character.folder + "/rig2D.template");
        ASSERT_NE(model, nullptr);
        const auto rows = Zeph::ZephConfig::rigData->GetConfig(character.id);
        ASSERT_TRUE(rows) << character.id;
        ASSERT_GT(model->GetTransform().ChildCount(), 0u) << character.folder;
        for (Engine::Transform* child : model->GetTransform().Children()) {
            const std::string& skin = child->GetSceneObject().Name();
            SkeletonAnimation* skeleton = SkeletonOf(child);
            ASSERT_TRUE(skeleton && skeleton->Valid()) << character.folder << "/" << skin;
            size_t named = 0;
            for (const auto& [motion, row] : rows->animaDic) {
                if (row.skin != skin) continue;
                ++named;
                EXPECT_TRUE(skeleton->Data()->HasAnimation(row.animationName))
                    << character.folder << "/" << skin << " lacks " << row.animationName;
            }
            // A child no row names would never be shown.
            EXPECT_GT(named, 0u) << character.folder << "/" << skin;
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(SampleRigTest, TheBoneSpriteFormPlaysEachMotionOnThePostureChildShownForIt) {
    for (const SampleCharacter& character : kCharacters) {
        for (const int32_t motion : character.boneSpriteMotions) {
            Engine::SceneObject* model = Instantiate(character.folder + "/puppet2D.template");
            ASSERT_NE(model, nullptr);
            auto* animator = model->GetComponent<Engine::Animator>();
            ASSERT_NE(animator, nullptr) << character.folder;
            animator->SetInteger("EMotion", motion);
            engine.Step();

            std::vector<std::string> playing;
            for (Engine::Transform* child : model->GetTransform().Children()) {
                SkeletonAnimation* skeleton = SkeletonOf(child);
                ASSERT_TRUE(skeleton && skeleton->Valid()) << character.folder << "/" << child->GetSceneObject().Name();
                if (skeleton->State()->GetCurrent(0)) playing.push_back(child->GetSceneObject().Name());
            }
            ASSERT_EQ(playing.size(), 1u) << character.folder << " motion " << motion;
            // A passer-by keeps its one posture child; a role shows the child of the motion's posture,
            // and turns from the side.
            if (character.id < 1000) {
                EXPECT_TRUE(Zeph::ZephHelper::IsSamePostrureTrans(playing[0], motion) ||
                            (motion == 601 && playing[0] == "站姿90"))
                    << character.folder << " plays " << motion << " on " << playing[0];
            }
            Runtime().GetWorld().DestroyImmediate(*model);
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(SampleRigTest, TheTurnHandsTheRoleBackToItsStateOnce) {
    for (const SampleCharacter& character : kCharacters) {
        const auto& motions = character.boneSpriteMotions;
        if (std::find(motions.begin(), motions.end(), 601) == motions.end()) continue;
        Engine::SceneObject* model = Instantiate(character.folder + "/puppet2D.template");
        ASSERT_NE(model, nullptr);
        auto* animator = model->GetComponent<Engine::Animator>();
        int calls = 0;
        animator->AddEventListener([&](const Engine::SkeletonEvent& e) { calls += e.name == "BackToDefaultState"; });
        animator->SetInteger("EMotion", 601);
        engine.Step(50);  // a second: the turn takes a third of one and does not loop
        EXPECT_EQ(calls, 1) << character.folder;
        Runtime().GetWorld().DestroyImmediate(*model);
    }
}

// The cat's jumps push off on "jump" and land on "fall", once each and in that order: the role flies
// between the two, and idles again after landing.
TEST_F(SampleRigTest, TheCatsJumpsPushOffAndLandOnTheirEvents) {
    auto data = Runtime().GetAssets().Load<SkeletonData>("Animation/Role/猫/side.skel");
    ASSERT_TRUE(data);
    for (const char* jump : {"jump", "jump2"}) {
        Engine::AnimationState state(data);
        std::vector<std::string> events;
        state.AddEvent([&](Engine::TrackEntry&, const Engine::SkeletonEvent& e) { events.push_back(e.name); });
        ASSERT_TRUE(state.SetAnimation(0, jump, false)) << jump;
        for (int step = 0; step < 60; ++step) state.Update(0.02f);
        EXPECT_EQ(events, (std::vector<std::string>{"jump", "fall"})) << jump;
    }
}

struct RootMotion {
    const char* model;  // a bone-sprite template whose skeleton sits on the model's root
    int32_t motion;
    const char* animation;
    const char* movingBone;  // a bone the animation turns or moves, "" for none asked
};

// The bird's model has no posture children: each motion plays on the root's skeleton.
TEST_F(SampleRigTest, TheBirdPlaysEachMotionOnItsModelsRoot) {
    const RootMotion cases[] = {
        {"Animation/NPC/鸟/puppet2D.template", 0, "stand", "tail"},
        {"Animation/NPC/鸟/puppet2D.template", 1, "fly", "wing"},
        {"Animation/NPC/鸟/puppet2D.template", 2, "peck", "head"},
        {"Animation/NPC/鸟/puppet2D.template", 3, "peck2", "head"},
    };
    for (const RootMotion& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " motion " + std::to_string(c.motion));
        Engine::SceneObject* model = Instantiate(c.model);
        ASSERT_NE(model, nullptr);
        auto* animator = model->GetComponent<Engine::Animator>();
        auto* skeleton = model->GetComponent<SkeletonAnimation>();
        ASSERT_TRUE(animator && skeleton && skeleton->Valid());
        animator->SetInteger("EMotion", c.motion);
        engine.Step();
        Engine::TrackEntry* playing = skeleton->State()->GetCurrent(0);
        ASSERT_NE(playing, nullptr);
        EXPECT_EQ(playing->AnimationName(), c.animation);
        if (*c.movingBone) {
            const Engine::Bone* bone = skeleton->GetSkeleton()->FindBone(c.movingBone);
            ASSERT_NE(bone, nullptr);
            std::set<std::pair<float, float>> poses;
            for (int step = 0; step < 10; ++step) {
                engine.Step();
                poses.insert({bone->rotation, bone->y});
            }
            EXPECT_GE(poses.size(), 3u) << c.movingBone << " moves";
        }
        Runtime().GetWorld().DestroyImmediate(*model);
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The juice-shop keeper has no rows in the motion table: his bone-sprite idle shuts his eyes once a loop.
TEST_F(SampleRigTest, TheShopKeepersIdleBlinks) {
    Engine::SceneObject* model = Instantiate("Animation/Role/饮品店老板/puppet2D.template");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Zeph::ZephConfig::rigData->GetConfig(41), nullptr);
    model->GetComponent<Engine::Animator>()->SetInteger("EMotion", 1);
    Engine::Transform* posture = model->GetTransform().Find("站姿45");
    ASSERT_NE(posture, nullptr);
    SkeletonAnimation* skeleton = SkeletonOf(posture);
    ASSERT_TRUE(skeleton && skeleton->Valid());
    std::set<std::string> eyes;
    for (int step = 0; step < 100; ++step) {  // one two-second loop
        engine.Step();
        const Engine::Slot* slot = skeleton->GetSkeleton()->FindSlot("eyes");
        ASSERT_NE(slot, nullptr);
        eyes.insert(slot->attachment ? slot->attachment->name : "");
    }
    EXPECT_EQ(eyes, (std::set<std::string>{"open", "shut"}));
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace ContentTest
