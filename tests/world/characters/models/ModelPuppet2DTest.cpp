// The bone-sprite model: one posture child shown per motion, the character's layer and order on every
// sprite, the crowd's tint, the animator's motion and speed, and clips calling the model by name.

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "world/characters/Passerby.h"
#include "world/characters/models/ModelFixture.h"

namespace ModelTest {
namespace {

// The names must match those the model looks for, since a posture is shown or hidden by finding
// its child by name.
const std::vector<std::string> kPostures = {"站姿45", "站姿90", "坐姿90", "蹲姿90"};

class ModelPuppet2DTest : public ModelFixture {
protected:
    // 161 has no state here. The clip event that asks for it is therefore checked on the role's
    // current motion, not on the animator.
    static json States() {
        return json::array({State(1, "stand_45_idle", true), State(141, "walk", true),
                            State(5, "stand_45_thinking", false)});
    }
};

TEST_F(ModelPuppet2DTest, AMotionShowsOnlyItsPostureChild) {
    auto* maelis = Create<RoleCharacter>(2);
    ASSERT_NE(maelis, nullptr);
    ModelPuppet2D* puppet = AttachPuppet(*maelis, kPostures, States());
    ASSERT_NE(puppet, nullptr);
    struct Case {
        int32_t motion;
        const char* shown;  // null: none
    };
    // The cases run in turn on one puppet, so each also proves that the previous posture was
    // hidden again: 161 shows 站姿90, and 301 must then turn it off and show 坐姿90. The last three
    // leave every child inactive.
    const Case cases[] = {{1, "站姿45"},  {99, "站姿45"}, {161, "站姿90"}, {301, "坐姿90"},
                          {571, nullptr}, {601, nullptr}, {201, nullptr}};
    for (const Case& c : cases) {
        puppet->HideModel(static_cast<EMotion>(c.motion));
        // The check for null comes before the comparison because a string must not be compared
        // with a null pointer.
        for (const std::string& posture : kPostures)
            EXPECT_EQ(Active(puppet->GetTransform(), posture), c.shown && posture == c.shown)
                << "motion " << c.motion << ", " << posture;
    }

    // A passer-by and the bird keep every part, whatever the motion (the bird's own are 0 to 3).
    for (const int32_t id : {1006, 1101}) {
        auto* single = Create<RoleCharacter>(id);
        ASSERT_NE(single, nullptr);
        ModelPuppet2D* singlePuppet = AttachPuppet(*single, kPostures, States());
        ASSERT_NE(singlePuppet, nullptr);
        // 161 left only 站姿90 active on the role above; here all four children must stay active for
        // the same number.
        for (const int32_t motion : {0, 2, 161}) {
            singlePuppet->HideModel(static_cast<EMotion>(motion));
            for (const std::string& posture : kPostures)
                EXPECT_TRUE(Active(singlePuppet->GetTransform(), posture)) << id << " keeps all its parts";
        }
    }
}

TEST_F(ModelPuppet2DTest, EverySpriteTakesTheCharactersOrderTheShadowUnderItAndTheCrowdItsTint) {
    auto* maelis = Create<RoleCharacter>(2);
    auto* crowd = Create<RoleCharacter>(1006);
    ASSERT_TRUE(maelis && crowd);
    // Makes sure that id 1006 really yields a passer-by, as the tint below is expected for the
    // crowd only.
    ASSERT_NE(dynamic_cast<Passerby*>(crowd), nullptr);
    ModelPuppet2D* own = AttachPuppet(*maelis, kPostures, States());
    ModelPuppet2D* crowdPuppet = AttachPuppet(*crowd, kPostures, States());
    ASSERT_TRUE(own && crowdPuppet);
    engine->Step();  // the first frame refreshes

    for (ModelPuppet2D* model : {own, crowdPuppet}) {
        Character& owner = *model->character;
        const auto sprites = model->GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true);
        // Each posture should give a body, an arm and a shadow, so four postures make 12 sprites
        // against a bound of 8. Without the bound, an empty list would let the loop below pass
        // unnoticed.
        ASSERT_GT(sprites.size(), kPostures.size() * 2) << "each posture draws its rig's slots and a shadow";
        const int32_t order = owner.rootSortingOrder + owner.sortOrderOffset;
        for (const Engine::SpriteRenderer* sprite : sprites) {
            EXPECT_EQ(sprite->sortingLayerName, owner.sortingLayer);
            // The shadow lies two steps under the figure: with a character order of 10, the slots
            // get 10 and the shadow 8.
            EXPECT_EQ(sprite->sortingOrder, sprite->GetSceneObject().Name() == "阴影" ? order - 2 : order);
        }
    }
    const Engine::Color tint{0.26666668f, 0.26666668f, 0.26666668f, 0.9f};
    // Whitening the sprites first means that the tint found afterwards can only come from the
    // refresh that SetSortingLayer causes, not from the first frame.
    for (auto* sprite : crowdPuppet->GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        sprite->color = Engine::Color::White();
    crowd->SetSortingLayer("Role0", true);
    for (const auto* sprite :
         crowdPuppet->GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        EXPECT_EQ(sprite->sortingLayerName, "Role0");
        EXPECT_EQ(sprite->color, tint) << "tinted again at every refresh";
    }
    // The skeletons go on posing their sprites in these frames, which must not write the untinted
    // colour back.
    for (int i = 0; i < 10; ++i) engine->Step();
    for (const auto* sprite :
         crowdPuppet->GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        EXPECT_EQ(sprite->color, tint) << "the figure's posing keeps the tint";
    // The counterpart: a role outside the crowd went through the same frames and stays white.
    for (const auto* sprite : own->GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        EXPECT_EQ(sprite->color, Engine::Color::White());
}

TEST_F(ModelPuppet2DTest, TheAnimatorTakesTheMotionAndTheSpeedOnlyWhileShown) {
    auto* maelis = Create<RoleCharacter>(2);
    ASSERT_NE(maelis, nullptr);
    ModelPuppet2D* puppet = AttachPuppet(*maelis, kPostures, States());
    ASSERT_TRUE(puppet && puppet->animator);
    EXPECT_EQ(puppet->animator->updateMode, Engine::AnimatorUpdateMode::AnimatePhysics);

    EXPECT_TRUE(puppet->PlayMotion(static_cast<EMotion>(141), 1.5f));
    EXPECT_TRUE(puppet->IsInMotion(141));
    // One motion is current at a time, so asking for another state's motion gives false.
    EXPECT_FALSE(puppet->IsInMotion(1));
    EXPECT_FLOAT_EQ(puppet->animator->speed, 1.5f);
    EXPECT_EQ(Count("Maelispuppet2D动作：141"), 1);

    puppet->DisplayModel(false);
    // The call is dropped while the model is hidden, so the animator stays at 1.5. The speed is
    // set again after showing; nothing here expects the dropped 3 to be applied later.
    puppet->SetSpeed(3);
    EXPECT_FLOAT_EQ(puppet->animator->speed, 1.5f) << "a hidden model keeps its speed";
    puppet->DisplayModel(true);
    puppet->SetSpeed(3);
    EXPECT_FLOAT_EQ(puppet->animator->speed, 3.0f);
}

TEST_F(ModelPuppet2DTest, ShowingAndHidingKeepsTheScaleOfTheFirstInitialisation) {
    auto* maelis = Create<RoleCharacter>(2);
    ASSERT_NE(maelis, nullptr);
    ModelPuppet2D* puppet = AttachPuppet(*maelis, kPostures, States());
    ASSERT_NE(puppet, nullptr);
    const Engine::Vector3 shown{0.5f, 0.5f, 0.5f};
    // Init has recorded the 0.5 that the fixture's tree gives the root.
    EXPECT_EQ(puppet->modelScale, shown);
    puppet->DisplayModel(true);
    EXPECT_EQ(puppet->GetTransform().LocalScale(), shown);
    puppet->DisplayModel(false);
    EXPECT_EQ(puppet->GetTransform().LocalScale(), Engine::Vector3::Zero());
    // A scale of 2 is planted by hand while the model is hidden. If the repeated hide did its work
    // again, it would be overwritten with zero.
    puppet->GetTransform().SetLocalScale({2, 2, 2});
    puppet->DisplayModel(false);
    EXPECT_EQ(puppet->GetTransform().LocalScale(), (Engine::Vector3{2, 2, 2}))
        << "the same value changes nothing";
    puppet->DisplayModel(true);
    // Showing restores the recorded 0.5 and does not pick up the planted 2, so modelScale must not
    // be re-read from the transform on later calls.
    EXPECT_EQ(puppet->GetTransform().LocalScale(), shown);
    EXPECT_EQ(puppet->modelScale, shown);
}

TEST_F(ModelPuppet2DTest, TheAnimatorsClipEventsCallTheModelByName) {
    auto* maelis = Create<RoleCharacter>(2);
    ASSERT_NE(maelis, nullptr);
    ModelPuppet2D* puppet = AttachPuppet(*maelis, kPostures, States());
    ASSERT_NE(puppet, nullptr);
    // The motion starts on the role, and the event has to find its way back there: animator state,
    // clip, the model's PlayMotion, then the role's current motion.
    maelis->PlayMotion(static_cast<EMotion>(5), 1);
    ASSERT_TRUE(puppet->IsInMotion(5));
    // The event sits at 0.5 seconds of a one-second clip, so the steps must run past that point. A
    // shorter frame time would need more of them.
    engine->Step(45);
    EXPECT_EQ(maelis->curMotion, static_cast<EMotion>(161)) << "the clip's PlayMotion event with 161";
}

}  // namespace
}  // namespace ModelTest
