// The skeleton components from templates on the headless engine: advancing on the stepped clock, the
// quads the renderer gives, Animator states driving the skeletons below it, and the bone-sprite form.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/assets/FolderSource.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonFixture.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/time/Time.h"
#include "support/PngHeader.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace {

using namespace SkeletonTest;

// Supplies a rig on disk, an engine that can load it and a list of the warnings logged. Tests
// describe objects as JSON templates and step the engine, so components are set up through the
// template path. The folder is declared before the engine and therefore outlives it, since members
// are destroyed in reverse order.
class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before the folder becomes an asset source. The page is 64 by 64 pixels, the
        // size the texture coordinates below are divided by.
        std::ofstream(folder.Path() / "rig.png", std::ios::binary) << EngineTest::PngHeader(64, 64);
        std::ofstream(folder.Path() / "rig.skel") << Rig().dump();
        engine.GetRuntime().GetAssets().AddSource(std::make_shared<Engine::FolderSource>(folder.Path()));
        // Just warnings are kept, so tests can check their exact number and order without other
        // log entries getting in the way.
        engine.GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) {
            if (e.type == Engine::LogType::Warning) warnings.push_back(e.text);
        });
    }

    // Builds the template entry for a skeleton component. The fields are taken by value because
    // the asset is added to them here, replacing a caller's own entry of that name.
    static json SkeletonComponent(json fields) {
        fields["skeletonDataAsset"] = {{"asset", "rig.skel"}};
        return {{"class", "SkeletonAnimation"}, {"fields", std::move(fields)}};
    }

    Engine::SceneObject* Make(const json& tree) {
        return engine.GetRuntime().GetTemplates().Instantiate(tree, nullptr, "test");
    }

    Engine::TempFolder folder;
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    std::vector<std::string> warnings;
};

TEST_F(SkeletonAnimationTest, ItPlaysItsAnimationOnTheSteppedClockTimesItsScale) {
    Engine::SceneObject* rig = Make({{"name", "Rig"},
                                     {"components", json::array({SkeletonComponent(
                                                        {{"animationName", "swing"}, {"timeScale", 0.5}, {"loop", false}})})}});
    ASSERT_TRUE(rig);
    auto* animation = rig->GetComponent<Engine::SkeletonAnimation>();
    ASSERT_TRUE(animation && animation->Valid());
    EXPECT_TRUE(rig->GetComponent<Engine::SkeletonRenderer>()) << "added beside it";
    Engine::TrackEntry* swing = animation->State()->GetCurrent(0);
    ASSERT_TRUE(swing);
    EXPECT_FALSE(swing->loop);
    engine.Step(4);
    const float played = swing->trackTime;
    // Four frames of 0.1 seconds at half speed play 0.2 seconds, which puts the arm at 18 degrees.
    EXPECT_NEAR(played, 0.5f * 4 * 0.1f, 1e-5f);
    EXPECT_NEAR(animation->GetSkeleton()->FindBone("arm")->rotation, played * 90, 1e-3f) << "applied each frame";
    // The global scale halves each frame to 0.05 seconds and the component's own 0.5 applies on
    // top, so two frames add another 0.05.
    Engine::Time::SetTimeScale(0.5f);
    engine.Step(2);
    EXPECT_NEAR(swing->trackTime, played + 0.5f * 2 * 0.05f, 1e-5f) << "scaled time";
    // The time scale is static and would carry over into later tests. The checks above it are
    // EXPECT, which do not return early, so this reset is reached.
    Engine::Time::SetTimeScale(1);
}

TEST_F(SkeletonAnimationTest, TheRendererGivesEachShownSlotAsAWorldQuad) {
    Engine::SceneObject* rig = Make({{"name", "Rig"}, {"position", {10, 0, 0}},
                                     {"components", json::array({SkeletonComponent({})})}});
    ASSERT_TRUE(rig);
    auto* animation = rig->GetComponent<Engine::SkeletonAnimation>();
    ASSERT_TRUE(animation->Valid());
    EXPECT_EQ(animation->GetSkeleton()->SkinName(), "default");
    Engine::SkeletonRenderer& renderer = animation->GetRenderer();
    std::vector<Engine::SkeletonQuad> quads;
    renderer.AppendQuads(quads);
    // The quads come in slot order: body, arm, eyes. The indices below rely on it.
    ASSERT_EQ(quads.size(), 3u);
    // The body: one unit square centred on the hip, a unit above the root.
    EXPECT_NEAR(quads[0].corners[0].x, 9.5f, 1e-5f);
    // Corners 0 and 2 are opposite ones, lower left and upper right. The rig stands at x = 10 and
    // the hip at y = 1, so the square runs from 9.5 to 10.5 and from 0.5 to 1.5.
    EXPECT_NEAR(quads[0].corners[0].y, 0.5f, 1e-5f);
    EXPECT_NEAR(quads[0].corners[2].x, 10.5f, 1e-5f);
    EXPECT_NEAR(quads[0].corners[2].y, 1.5f, 1e-5f);
    EXPECT_EQ(quads[1].color, Engine::Color(1, 0.5f, 0, 1)) << "the slot's colour";
    // The arm's region begins at pixel 32 of the page, and the coordinate lies half a pixel inside
    // that edge.
    EXPECT_NEAR(quads[1].uv.x, 32.5f / 64, 1e-6f);
    const Engine::Material* page = animation->Data()->Materials()[0].get();
    EXPECT_EQ(quads[0].material, page);

    auto lit = std::make_shared<Engine::Material>(*page);
    EXPECT_EQ(lit->GetTexture("_MainTex"), page->GetTexture("_MainTex")) << "a copy keeps the parameters";
    // The override is keyed by the address of the page's own material, so the key must be the
    // pointer the quads carried before, not an equal copy.
    renderer.customMaterialOverride[page] = lit;
    // AppendQuads adds to the vector, so it is cleared before each new reading; otherwise index 0
    // would still hold the old quad.
    quads.clear();
    renderer.AppendQuads(quads);
    EXPECT_EQ(quads[0].material, lit.get());

    // The slot is emptied directly, with no frame stepped, so the renderer must read the slots at
    // the time of the call.
    animation->GetSkeleton()->FindSlot("eyes")->attachment = nullptr;
    quads.clear();
    renderer.AppendQuads(quads);
    EXPECT_EQ(quads.size(), 2u) << "an empty slot draws nothing";
}

TEST_F(SkeletonAnimationTest, AMissingSkinOrAnimationIsLoggedAndTheDefaultsStay) {
    Engine::SceneObject* rig = Make({{"name", "Rig"},
                                     {"components", json::array({SkeletonComponent(
                                                        {{"initialSkinName", "winter"}, {"animationName", "fly"}})})}});
    auto* animation = rig->GetComponent<Engine::SkeletonAnimation>();
    ASSERT_TRUE(animation->Valid());
    EXPECT_EQ(animation->GetSkeleton()->SkinName(), "default");
    EXPECT_EQ(animation->State()->GetCurrent(0), nullptr);
    // The skin is handled before the animation, so its warning comes first. Neither failure makes
    // the component invalid.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("winter"), std::string::npos);
    EXPECT_NE(warnings[1].find("fly"), std::string::npos);

    // Without a data asset the component still exists, but it is not valid and has no state. The
    // frames stepped afterwards check that updating it in this condition does no harm.
    Engine::SceneObject* none = Make({{"name", "None"}, {"components", json::array({{{"class", "SkeletonAnimation"}}})}});
    EXPECT_FALSE(none->GetComponent<Engine::SkeletonAnimation>()->Valid());
    EXPECT_EQ(none->GetComponent<Engine::SkeletonAnimation>()->State(), nullptr);
    engine.Step(2);
}

// Adds an Animator above the skeletons, so a test sets one parameter and reads what each skeleton
// plays.
class AnimatorStatesTest : public SkeletonAnimationTest {
protected:
    // An animator over two skeletons: one active, one on an inactive child that lacks nothing; and a
    // third object's skeleton without the animation of state 163.
    Engine::SceneObject* Role(json animatorFields) {
        // Value 161 is listed twice on purpose, first with the swing and last with the blink, so
        // the tests can tell which row wins. A caller's own states would be overwritten here.
        animatorFields["states"] = json::parse(R"([
            {"parameter": "EMotion", "value": 161, "animation": "swing", "loop": true},
            {"parameter": "EMotion", "value": 162, "animation": "walk", "loop": false},
            {"parameter": "EMotion", "value": 161, "animation": "blink", "loop": true}])");
        return Make({{"name", "Role"},
                     {"components", json::array({{{"class", "Animator"}, {"fields", animatorFields}}})},
                     {"children", json::array({{{"name", "Body"}, {"components", json::array({SkeletonComponent({})})}},
                                               {{"name", "Spare"}, {"active", false},
                                                {"components", json::array({SkeletonComponent({})})}}})}});
    }
    static Engine::SkeletonAnimation& Skeleton(Engine::SceneObject& role, const char* child) {
        // The results are dereferenced without a check, so the child must exist and carry a
        // skeleton. Find also has to reach the inactive Spare.
        return *role.GetTransform().Find(child)->GetSceneObject().GetComponent<Engine::SkeletonAnimation>();
    }
    static std::string Playing(Engine::SkeletonAnimation& s) {
        // A skeleton may have no state or an empty track; both read as "nothing", so a comparison
        // fails with a message and not with a null access.
        const Engine::TrackEntry* e = s.State() ? s.State()->GetCurrent(0) : nullptr;
        return e ? e->AnimationName() + (e->loop ? " looping" : " once") : "nothing";
    }
};

TEST_F(AnimatorStatesTest, AStateValuePlaysOnEverySkeletonBelowAndTheFirstMatchWins) {
    Engine::SceneObject* role = Role({});
    ASSERT_TRUE(role);
    auto* animator = role->GetComponent<Engine::Animator>();
    ASSERT_EQ(animator->states.size(), 3u);
    animator->SetInteger("EMotion", 161);
    EXPECT_EQ(animator->GetInteger("EMotion"), 161);
    EXPECT_EQ(Playing(Skeleton(*role, "Body")), "swing looping");
    EXPECT_EQ(Playing(Skeleton(*role, "Spare")), "swing looping") << "inactive ones too";
    animator->SetInteger("EMotion", 162);
    EXPECT_EQ(Playing(Skeleton(*role, "Body")), "walk once");

    // The same unknown value is set twice but must warn once. The parameter Other appears in no
    // state and adds no warning, as the count of one shows.
    animator->SetInteger("EMotion", 571);
    animator->SetInteger("EMotion", 571);
    animator->SetInteger("Other", 3);
    EXPECT_EQ(Playing(Skeleton(*role, "Body")), "walk once") << "an unknown value keeps what plays";
    ASSERT_EQ(warnings.size(), 1u) << "once per value";
    EXPECT_NE(warnings[0].find("no state for EMotion=571"), std::string::npos) << warnings[0];
}

// A map in rain shows its rain and hides its sunshine, and back: each state shows the children it names and
// hides those of the parameter's other states; children no state names, and other parameters' ones, stay.
TEST_F(AnimatorStatesTest, AStateShowsItsChildrenAndHidesThoseTheOtherStatesShow) {
    Engine::SceneObject* map = Make(json::parse(R"({"name": "Map",
        "components": [{"class": "Animator", "fields": {"states": [
            {"parameter": "EMapMotion", "value": 0, "animation": "day", "shows": ["Sun"]},
            {"parameter": "EMapMotion", "value": 3, "animation": "rain", "shows": ["Sky/Rain", "Puddles"]},
            {"parameter": "Lamp", "value": 1, "animation": "on", "shows": ["Glow"]}]}}],
        "children": [{"name": "Sun"}, {"name": "Sky", "children": [{"name": "Rain", "active": false}]},
                     {"name": "Puddles", "active": false}, {"name": "Glow", "active": false}, {"name": "Street"}]})"));
    ASSERT_TRUE(map);
    auto* animator = map->GetComponent<Engine::Animator>();
    // Reads the child's own active flag, not that of its ancestors, since that is the flag a state
    // switches.
    const auto shown = [&](const char* path) { return map->GetTransform().Find(path)->GetSceneObject().ActiveSelf(); };
    struct Case {
        int32_t motion;
        bool sun, rain, puddles;
    };
    // Rain, sun and rain again: the last round shows that a state can be re-entered and undoes
    // what the other one did. Value 3 shows Sky/Rain and Puddles and hides Sun, which belongs to
    // value 0 of the same parameter.
    for (const Case& c : {Case{3, false, true, true}, Case{0, true, false, false}, Case{3, false, true, true}}) {
        animator->SetInteger("EMapMotion", c.motion);
        EXPECT_EQ(shown("Sun"), c.sun) << c.motion;
        EXPECT_EQ(shown("Sky/Rain"), c.rain) << c.motion;
        EXPECT_EQ(shown("Puddles"), c.puddles) << c.motion;
        EXPECT_FALSE(shown("Glow")) << "another parameter's";
        EXPECT_TRUE(shown("Street")) << "named by no state";
    }
}

TEST_F(AnimatorStatesTest, DrivenSkeletonsRunAtTheAnimatorsSpeedAndRelayTheirEvents) {
    Engine::SceneObject* role = Role({{"speed", 1.5}});
    auto* animator = role->GetComponent<Engine::Animator>();
    std::vector<std::string> events;
    // The listener is added before the animation starts, otherwise the event at time 0 could be
    // missed.
    animator->AddEventListener([&](const Engine::SkeletonEvent& e) { events.push_back(e.name); });
    Engine::SkeletonAnimation& body = Skeleton(*role, "Body");
    body.timeScale = 1.2f;
    animator->SetInteger("EMotion", 162);
    engine.Step(1);
    // Both speeds multiply: a frame of 0.1 seconds becomes 0.1 * 1.2 * 1.5 = 0.18.
    EXPECT_NEAR(body.State()->GetCurrent(0)->trackTime, 0.1f * 1.2f * 1.5f, 1e-5f);
    engine.Step(3);
    // Four frames reach 0.72 seconds, past the events at 0 and 0.5 but short of the end at 1. The
    // inactive Spare was given the walk as well, yet each name appears once, so it relays nothing
    // here.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step"}));
}

TEST_F(AnimatorStatesTest, InThePhysicsModeDrivenSkeletonsAdvanceOnPhysicsSteps) {
    // Sets the frame length to 0.05 seconds, which the later single steps keep using; the running
    // total below counts on it.
    engine.Step(1, 0.05f);
    Engine::SceneObject* role = Role({{"updateMode", 1}});
    auto* animator = role->GetComponent<Engine::Animator>();
    ASSERT_EQ(animator->updateMode, Engine::AnimatorUpdateMode::AnimatePhysics);
    animator->SetInteger("EMotion", 161);
    Engine::SkeletonAnimation& body = Skeleton(*role, "Body");
    const Engine::TrackEntry* swing = body.State()->GetCurrent(0);
    float total = 0;
    bool behindTheFrames = false;  // frames of 0.05 s hold 2 or 3 steps of 0.02 s
    for (int i = 0; i < 5; ++i) {
        engine.Step(1);
        total += 0.05f;
        // The track time must be a whole multiple of 0.02. The division is compared with its
        // rounded value within a tolerance, because summed floats do not land exactly on it.
        const float steps = swing->trackTime / 0.02f;
        EXPECT_NEAR(steps, std::round(steps), 1e-3f) << "whole physics steps only, at " << swing->trackTime;
        EXPECT_LE(swing->trackTime, total + 1e-4f);
        // After the first, third and fifth frames the total is 0.05, 0.15 and 0.25, none of them a
        // multiple of 0.02, so a track on physics steps has to differ. One that advanced with the
        // frames would match each time and leave the flag false.
        behindTheFrames |= std::abs(swing->trackTime - total) > 1e-3f;
    }
    EXPECT_TRUE(behindTheFrames);
}

TEST_F(SkeletonAnimationTest, BoneSpritesFollowThePose) {
    // The renderer is written out in the template so that it can carry sorting values, which the
    // sprites are then expected to take over.
    Engine::SceneObject* rig = Make({{"name", "Rig"},
                                     {"components", json::array({{{"class", "SkeletonRenderer"},
                                                                  {"fields", {{"sortingLayerName", "Role"}, {"sortingOrder", 4}}}},
                                                                 SkeletonComponent({{"boneSprites", true}, {"animationName", "blink"}})})}});
    ASSERT_TRUE(rig);
    std::vector<std::string> names;
    for (const Engine::Transform* child : rig->GetTransform().Children()) names.push_back(child->GetSceneObject().Name());
    // One child per slot, named after it and in slot order, which is also how the lookup below
    // finds a sprite.
    EXPECT_EQ(names, (std::vector<std::string>{"body", "arm", "eyes"}));
    std::vector<Engine::SkeletonQuad> quads;
    rig->GetComponent<Engine::SkeletonRenderer>()->AppendQuads(quads);
    EXPECT_TRUE(quads.empty()) << "drawn by the sprites instead";

    const auto sprite = [&](const char* slot) {
        return rig->GetTransform().Find(slot)->GetSceneObject().GetComponent<Engine::SpriteRenderer>();
    };
    Engine::SpriteRenderer* arm = sprite("arm");
    ASSERT_TRUE(arm && arm->sprite);
    EXPECT_EQ(arm->sortingLayerName, "Role");
    EXPECT_EQ(arm->sortingOrder, 4);
    EXPECT_EQ(arm->color, Engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(arm->rect.x, 32);
    EXPECT_EQ(arm->rect.height, 8);
    const Engine::Vector2 size = arm->WorldSize();
    const Engine::Vector3 scale = arm->GetTransform().LocalScale();
    // The sprite's own size and the child's scale are checked as a product, because the picture
    // has to measure 1 by 0.25 units whatever the sprite's size is before scaling.
    EXPECT_NEAR(size.x * scale.x, 1, 1e-5f);
    EXPECT_NEAR(size.y * scale.y, 0.25f, 1e-5f);
    // The arm bone starts at (0.5, 1) and the picture's centre lies half a unit further along it,
    // giving (1, 1).
    EXPECT_NEAR(arm->GetTransform().LocalPosition().x, 1, 1e-5f);
    EXPECT_NEAR(arm->GetTransform().LocalPosition().y, 1, 1e-5f);

    // At the swing's end the arm bone points up, its picture turned round the shoulder.
    auto* animation = rig->GetComponent<Engine::SkeletonAnimation>();
    // Without this the swing would be mixed with the blink that is playing, and the arm would not
    // reach the full 90 degrees.
    animation->State()->defaultMix = 0;
    animation->State()->SetAnimation(0, "swing", false);
    // The time is set by hand, and advancing by 0 then poses the skeleton and its sprites at
    // exactly that time.
    animation->State()->GetCurrent(0)->trackTime = 1;
    animation->Advance(0);
    // The bone still starts at (0.5, 1), but its half unit to the picture's centre now points up,
    // giving (0.5, 1.5).
    EXPECT_NEAR(arm->GetTransform().LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(arm->GetTransform().LocalPosition().y, 1.5f, 1e-5f);
    EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().z, 90, 1e-3f);

    animation->State()->SetAnimation(0, "blink", true);
    animation->State()->GetCurrent(0)->trackTime = 0.8f;
    animation->Advance(0);
    EXPECT_FALSE(sprite("eyes")->Enabled()) << "an emptied slot hides its sprite";
    // The time goes back from 0.8 to 0.6, so the sprite must be enabled again from the pose at
    // that time, not from the order in which keys were passed.
    animation->State()->GetCurrent(0)->trackTime = 0.6f;
    animation->Advance(0);
    EXPECT_TRUE(sprite("eyes")->Enabled());
    EXPECT_EQ(sprite("eyes")->rect.x, 8) << "the closed eyes";
}

}  // namespace
