// The multi-part models a template may carry: a posture's part made once from its template under the
// posture's node, motions played on the part of their posture, and a swapped part carrying on the motion,
// speed and shown scale of the one it replaces.

#include <gtest/gtest.h>

#include "engine/scene/TemplateAsset.h"
#include "world/characters/models/ModelAnimaSkin.h"
#include "world/characters/models/ModelFixture.h"

namespace ModelTest {
namespace {

class ModelMutiplePartTest : public ModelFixture {
protected:
    // The base set-up runs first because Build needs the running engine. A failed assertion here
    // keeps the test body from running.
    void SetUp() override {
        ModelFixture::SetUp();
        // Only two posture nodes exist, and the template slots stay empty until a test fills them.
        json tree{{"name", "multi"},
                  {"components", {{{"class", "Zeph.ModelAnimaSkin"}}}},
                  {"children", {{{"name", "90"}}, {{"name", "坐姿45"}}}}};
        Engine::SceneObject* made = Build(tree, nullptr);
        ASSERT_NE(made, nullptr);
        model = made->GetComponent<ModelAnimaSkin>();
        // The scale of 3 is there to be noticed: a part that kept its template's scale could not
        // pass for one reset to 1.
        part = std::make_shared<Engine::TemplateAsset>(
            "part.template", Engine::AssetKind::Template,
            json{{"name", "part"}, {"scale", {3, 3, 3}}, {"components", {{{"class", "Animator"}}}}});
    }

    ModelAnimaSkin* model = nullptr;
    std::shared_ptr<Engine::TemplateAsset> part;
};

TEST_F(ModelMutiplePartTest, APosturesPartIsMadeOnceUnderItsNodeAndPlaysItsMotions) {
    // Both calls fail for different reasons: the first posture has a slot but no template in it,
    // while 71 has no slot at all, so filling templates would not help it.
    EXPECT_FALSE(model->InitModel(EIdleType::站姿45闲置)) << "no template for standing at 45";
    EXPECT_FALSE(model->InitModel(static_cast<EIdleType>(71))) << "no slot for squatting at 90";
    model->template90 = part;
    model->templateSitting45 = part;
    // Idle type 11 leads to the 90 slot, and 31 further down to the sitting 45 slot.
    ASSERT_TRUE(model->InitModel(static_cast<EIdleType>(11)));
    Engine::Animator* standing = model->animator90.Get();
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(standing->GetTransform().Parent(), model->GetTransform().Find("90"));
    // The template's own scale of 3 has been replaced by 1 under the node.
    EXPECT_EQ(standing->GetTransform().LocalScale(), Engine::Vector3::One());
    engine->Step();
    EXPECT_EQ(Count("创建90模型"), 1);
    // A repeated call still reports success but hands back the existing animator instead of
    // building another.
    ASSERT_TRUE(model->InitModel(static_cast<EIdleType>(11)));
    EXPECT_EQ(model->animator90.Get(), standing) << "made once";

    // 161 belongs to the 90 part and 261 to the sitting one. The motion's number picks the part
    // and reaches it as the EMotion integer.
    EXPECT_TRUE(model->PlayMotion(static_cast<EMotion>(161), 1.5f));
    EXPECT_EQ(standing->GetInteger("EMotion"), 161);
    EXPECT_FLOAT_EQ(standing->speed, 1.5f);
    EXPECT_FALSE(model->PlayMotion(static_cast<EMotion>(501), 1)) << "no part facing the viewer";
    EXPECT_FALSE(model->PlayMotion(static_cast<EMotion>(601), 1));
    ASSERT_TRUE(model->InitModel(static_cast<EIdleType>(31)));
    // Both parts exist by now, so this also shows that the motion goes to the sitting part rather
    // than to the one made first.
    EXPECT_TRUE(model->PlayMotion(static_cast<EMotion>(261), 1));
    EXPECT_EQ(model->animatorSitting45->GetInteger("EMotion"), 261);
}

TEST_F(ModelMutiplePartTest, ASwappedPartCarriesOnWhatTheShownPartPlayed) {
    model->template90 = part;
    ASSERT_TRUE(model->InitModel(static_cast<EIdleType>(11)));
    Engine::Animator& old = *model->animator90;
    model->PlayMotion(static_cast<EMotion>(161), 2);
    // 0.5 is neither the template's 3 nor the 1 given at creation, so finding it on the new part
    // proves that it was carried over.
    old.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});

    Engine::SceneObject* skinned = Engine::Runtime::Get().GetTemplates().Instantiate(*part, &model->GetTransform());
    ASSERT_NE(skinned, nullptr);
    Engine::Animator& fresh = *skinned->GetComponent<Engine::Animator>();
    // The skin name 90pifu addresses the same slot as template90.
    model->SetAnimator("90pifu", fresh);
    EXPECT_EQ(model->animator90.Get(), &fresh);
    EXPECT_EQ(fresh.GetInteger("EMotion"), 161);
    EXPECT_FLOAT_EQ(fresh.speed, 2);
    EXPECT_EQ(fresh.GetTransform().LocalScale(), (Engine::Vector3{0.5f, 0.5f, 0.5f}));
    // The replaced part is hidden by a zero scale and not destroyed, which is why the reference to
    // it can still be read.
    EXPECT_EQ(old.GetTransform().LocalScale(), Engine::Vector3::Zero());

    // A hidden part hands nothing on.
    Engine::SceneObject* again = Engine::Runtime::Get().GetTemplates().Instantiate(*part, &model->GetTransform());
    ASSERT_NE(again, nullptr);
    Engine::Animator& third = *again->GetComponent<Engine::Animator>();
    // Zero scale is what marks a part as hidden. The third part therefore takes the slot but keeps
    // its untouched EMotion of 0, although fresh still holds 161.
    fresh.GetTransform().SetLocalScale(Engine::Vector3::Zero());
    model->SetAnimator("90pifu", third);
    EXPECT_EQ(third.GetInteger("EMotion"), 0);
    model->SetAnimator("其他", fresh);
    EXPECT_EQ(model->animator90.Get(), &third) << "an unknown skin name addresses no slot";
}

}  // namespace
}  // namespace ModelTest
