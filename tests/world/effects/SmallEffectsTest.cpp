// The small effects: following a transform, a map shadow's size and tint, a picture's order by depth (its
// renderers' and sorting group's),
// and the resizing of pooled particle effects.

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/TrailRenderer.h"
#include "world/effects/EffectsFixture.h"
#include "world/effects/FollowTransform.h"
#include "world/effects/MapShadow.h"
#include "world/effects/ParticleSize.h"
#include "world/effects/ParticleSortingOrder.h"
#include "world/effects/TextureSortingOrder.h"

namespace EffectsTest {
namespace {

using SmallEffectsTest = EffectsFixture;

// Puts small components on bare objects and reads back the transforms, renderers and sorting
// orders they change. They act at different moments: FollowTransform and ParticleSize already
// inside Init, MapShadow and ParticleSortingOrder when their object is switched on, and
// TextureSortingOrder by the end of its first frame. What is applied at switching on must
// therefore be set while the object is still inactive. A follower adds its offset to the target's
// position on later steps too, and switching it off drops the target, so enabling it again does
// not resume the following.
TEST_F(SmallEffectsTest, AFollowerKeepsToItsTargetUntilSwitchedOff) {
    Engine::SceneObject& target = engine->GetWorld().CreateObject("target");
    target.GetTransform().SetPosition({1, 2, 3});
    Engine::SceneObject& follower = engine->GetWorld().CreateObject("follower");
    auto& follow = follower.AddComponent<FollowTransform>();
    follow.Init(&target.GetTransform(), 0, 1, 0);
    EXPECT_EQ(follower.GetTransform().Position(), Engine::Vector3(1, 3, 3)) << "at once";
    target.GetTransform().SetPosition({4, 2, 3});
    engine->Step(1, kStep);
    EXPECT_EQ(follower.GetTransform().Position(), Engine::Vector3(4, 3, 3));
    follow.SetEnabled(false);
    EXPECT_FALSE(follow.target);
    follow.SetEnabled(true);
    target.GetTransform().SetPosition({9, 9, 9});
    engine->Step(1, kStep);
    EXPECT_EQ(follower.GetTransform().Position(), Engine::Vector3(4, 3, 3)) << "no target any more";
}

// A positive fixScale is used as it is, so 2 gives 2, while 0 and -1 both fall back to 1.002.
TEST_F(SmallEffectsTest, AMapShadowTakesItsSizeAndIsSeeThroughInsideAndOut) {
    const struct {
        float fixScale;
        float scale;
    } cases[] = {{2, 2}, {0, 1.002f}, {-1, 1.002f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixScale);
        Engine::SceneObject& shadow = Sprite("shadow");
        // Sprite makes it inactive and only its parent is switched on later, so the tint has to
        // reach children that are not active.
        Engine::SceneObject& part = Sprite("part", &shadow.GetTransform());
        shadow.AddComponent<MapShadow>().fixScale = c.fixScale;
        shadow.SetActive(true);
        EXPECT_FLOAT_EQ(shadow.GetTransform().LocalScale().y, c.scale);
        EXPECT_FLOAT_EQ(RendererOf(shadow).color.a, 0.4f);
        EXPECT_FLOAT_EQ(RendererOf(part).color.a, 0.4f) << "inactive parts too";
        engine->GetWorld().DestroyImmediate(shadow);
    }
}

TEST_F(SmallEffectsTest, APictureIsOrderedByItsDepthOnItsFirstFrame) {
    Engine::SceneObject& picture = Sprite("picture");
    picture.AddComponent<Engine::MeshRenderer>();
    auto& group = picture.AddComponent<Engine::SortingGroup>();
    // The depth is cut to hundredths before it is subtracted: 0.257 gives 25, and 100 - 25 = 75.
    // Rounding to 26, or cutting only the final 74.3, would give 74.
    picture.GetTransform().SetPosition({0, 0, 0.257f});
    picture.AddComponent<TextureSortingOrder>().startSortingOrder = 100;
    picture.SetActive(true);
    engine->Step(1, kStep);
    EXPECT_EQ(RendererOf(picture).sortingOrder, 75) << "the depth's hundredths are cut, not rounded";
    EXPECT_EQ(picture.GetComponent<Engine::MeshRenderer>()->sortingOrder, 75);
    EXPECT_EQ(group.sortingOrder, 75) << "the sorting group takes it too";
}

TEST_F(SmallEffectsTest, AParticleEffectResizesOnlyToANewPositiveScale) {
    Engine::SceneObject& effect = engine->GetWorld().CreateObject("effect");
    auto& particles = effect.AddComponent<Engine::ParticleSystem>();
    Engine::SceneObject& trailObject = engine->GetWorld().CreateObject("trail", &effect.GetTransform());
    auto& trail = trailObject.AddComponent<Engine::TrailRenderer>();
    auto& size = effect.AddComponent<ParticleSize>();
    // The scale starts at 1, so 1 changes nothing. 0 and negative values are refused and must not
    // reach prevScale either, since the next resize goes by the ratio to it.
    for (float unchanged : {1.0f, 0.0f, -2.0f}) {
        size.Init(unchanged);
        EXPECT_FLOAT_EQ(size.prevScale, 1) << unchanged;
        EXPECT_FLOAT_EQ(particles.startSize, 1) << unchanged;
        EXPECT_FLOAT_EQ(effect.GetTransform().LocalScale().x, 1) << unchanged;
    }
    size.Init(2);
    EXPECT_FLOAT_EQ(particles.startSize, 2);
    EXPECT_FLOAT_EQ(particles.startSpeed, 10);
    // The trail sits on a child object, so the resize reaches below the effect's own object.
    EXPECT_FLOAT_EQ(trail.startWidth, 2);
    EXPECT_FLOAT_EQ(effect.GetTransform().LocalScale().x, 2);
    // From 2 to 3 the ratio is 1.5, and 2 * 1.5 = 3. Multiplying the current size by the new scale
    // would give 6.
    size.Init(3);
    EXPECT_FLOAT_EQ(particles.startSize, 3) << "by the ratio to the last scale";
}

TEST_F(SmallEffectsTest, AnEffectsParticleRenderersKeepTheirOrderAmongThemselvesWhenItIsMoved) {
    Engine::SceneObject& effect = engine->GetWorld().CreateObject("effect");
    effect.SetActive(false);
    const int32_t own[] = {0, 2, -1};
    std::vector<Engine::ParticleSystemRenderer*> renderers;
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject& part = engine->GetWorld().CreateObject("part", &effect.GetTransform());
        part.SetActive(i != 2);
        renderers.push_back(&part.AddComponent<Engine::ParticleSystemRenderer>());
        renderers.back()->sortingOrder = own[i];
    }
    auto& order = effect.AddComponent<ParticleSortingOrder>();
    // Set while the effect is inactive, because it is applied on switching on and no step follows.
    order.sorting = 10;
    effect.SetActive(true);
    EXPECT_EQ(order.selfnum, (std::vector<int32_t>{0, 2, -1})) << "inactive ones too, in the order found";
    EXPECT_EQ(renderers[1]->sortingOrder, 12) << "set when switched on";
    // The new order is added to each renderer's own stored number and not to its current one: the
    // second goes from 12 to -5 + 2 = -3, where adding to 12 would give 7. The three end at -5, -3
    // and -6.
    order.Set(-5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(renderers[i]->sortingOrder, -5 + own[i]) << i;
}

}  // namespace
}  // namespace EffectsTest
