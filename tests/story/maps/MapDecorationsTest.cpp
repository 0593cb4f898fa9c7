// The scene components that animate parts of particular maps: the bus's landscape strip, the endless
// sprite strip and its parallax driver, the dream bubbles and the endless map.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "story/maps/BusBg.h"
#include "story/maps/DreamBubble.h"
#include "story/maps/MapCycle.h"
#include "story/maps/ZephSpriteCycle.h"
#include "story/maps/ZephSpriteCycleParallax.h"
#include "support/ConsoleCapture.h"
#include "world/characters/Character.h"

namespace Zeph {
namespace {

// Runs the scenery components on bare scene objects and compares positions after single frames of
// a fixed length. Each test builds the objects its component moves, sets the public fields, then
// either steps the engine or calls the component directly. What the strips and the endless map
// share is wrapping: a piece that leaves one end is shifted by the length of the whole row, so a
// few pieces look endless.
class MapDecorationsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    Engine::SceneObject& Object(const std::string& name, Engine::Transform* parent = nullptr) {
        Engine::SceneObject& o = engine->GetWorld().CreateObject(name);
        if (parent) o.GetTransform().SetParent(parent, false);
        return o;
    }

    EngineTest::GameEngine engine{kFrame};
};

TEST_F(MapDecorationsTest, ABusPieceThatPassesTheEndOfTheStripJumpsBackByThreePieces) {
    struct Case {
        int32_t bgIndex;
        float speed;
        float start;
        float after;
    };
    // Pieces are 19.2 apart and three make 57.6. Index 2 starts at 2 * 19.2 = 38.4, moves 5 / 60 =
    // 0.083 and wraps to about -19.117. Index -1 runs the other way, from -19.2 to about 38.317.
    // Index 1 reaches 19.283 and stays, as it has not passed the end.
    for (const Case& c : {Case{2, 5, 38.4f, 38.4f + 5 * kFrame - 57.6f}, Case{-1, -5, -19.2f, -19.2f - 5 * kFrame + 57.6f},
                          Case{1, 5, 19.2f, 19.2f + 5 * kFrame}}) {
        SCOPED_TRACE(c.bgIndex);
        Engine::SceneObject& piece = Object("piece");
        BusBg& bg = piece.AddComponent<BusBg>();
        bg.bgIndex = c.bgIndex;
        bg.speed = c.speed;
        // The start position follows from bgIndex, which can only be set once the component
        // exists, so OnCreated is called by hand after the fields are filled.
        bg.OnCreated();
        EXPECT_FLOAT_EQ(piece.GetTransform().LocalPosition().x, c.start);
        engine->Step(1, kFrame);
        // Adding the step and then a jump of 57.6 rounds more than once in float, hence a
        // tolerance.
        EXPECT_NEAR(piece.GetTransform().Position().x, c.after, 1e-4);
    }
}

TEST_F(MapDecorationsTest, TheSpriteStripWrapsSpritesRoundAndFollowsItsParallaxTarget) {
    Engine::SceneObject& strip = Object("strip");
    auto& cycle = strip.AddComponent<ZephSpriteCycle>();
    cycle.xRange = 10;
    for (int i = 0; i < 4; ++i) cycle.spriteTransformList.emplace_back(&Object("s", &strip.GetTransform()).GetTransform());
    const auto xs = [&] {
        std::vector<float> out;
        for (const auto& t : cycle.spriteTransformList) out.push_back(t->LocalPosition().x);
        return out;
    };
    cycle.SetPosition(25);
    // Sprites lie xRange apart from the given position: 25, 35, 45, 55. The last two are past the
    // width of 4 * 10 = 40 and come back by 40, to 5 and 15.
    EXPECT_EQ(xs(), (std::vector<float>{25, 35, 5, 15}));
    EXPECT_FLOAT_EQ(cycle.totalWidth, 40);
    cycle.SetPosition(-25);
    // Unwrapped these are -25, -15, -5 and 5. The first two are at or below -10 and gain 40; -5 is
    // still inside and stays.
    EXPECT_EQ(xs(), (std::vector<float>{15, 25, -5, 5})) << "a sprite at or past -xRange goes to the far end";
    cycle.offset = 0.25f;
    strip.GetTransform().SetLocalScale({2, 1, 1});
    cycle.SetPosition(50);
    EXPECT_FLOAT_EQ(cycle.Position(), 25);
    // Position() was 25 in the first check too, but now each sprite sits 10 lower, a quarter of
    // the width 40: the offset shifts the sprites and leaves the position alone.
    EXPECT_EQ(xs(), (std::vector<float>{15, 25, -5, 5}));

    Engine::SceneObject& target = Object("target");
    target.GetTransform().SetPosition({10, 0, 0});
    auto& parallax = strip.AddComponent<ZephSpriteCycleParallax>();
    parallax.target = &target.GetTransform();
    parallax.factorX = 5;
    engine->Step(1, kFrame);
    EXPECT_FLOAT_EQ(cycle.Position(), 25) << "50 on an object twice as wide";

    cycle.spriteTransformList.clear();
    // A strip without sprites has to take a position too, although its width is 0.
    cycle.SetPosition(7);
    EXPECT_FLOAT_EQ(cycle.totalWidth, 0);
}

TEST_F(MapDecorationsTest, TheDreamMakesThirtyBubblesTheFirstFiveAtFullSize) {
    Engine::SceneObject& dream = Object("dream");
    Engine::SceneObject& source = Object("bubble", &dream.GetTransform());
    source.AddComponent<Engine::SpriteRenderer>();
    // The source is switched off but its copies must not be, which is why ActiveSelf is checked on
    // each of them.
    source.SetActive(false);
    auto& bubbles = dream.AddComponent<DreamBubble>();
    for (const char* name : {"a.png", "b.png"})
        bubbles.bubbleArr.push_back(std::make_shared<Engine::Texture>(name, std::vector<uint8_t>{}, 1, 1));
    engine->Step(1, kFrame);
    std::set<std::string> names;
    for (int i = 1; i <= DreamBubble::kBubbles; ++i) {
        Engine::Transform* b = dream.GetTransform().Find("bubble" + std::to_string(i));
        ASSERT_NE(b, nullptr) << i;
        names.insert(b->GetSceneObject().Name());
        EXPECT_TRUE(b->GetSceneObject().ActiveSelf());
        const float scale = b->LocalScale().x;
        // Sizes and places vary, so the later bubbles are checked against ranges. Numbers 6 to 15
        // get no size check.
        if (i <= 5) {
            EXPECT_FLOAT_EQ(scale, 1);
        } else if (i > 15) {
            EXPECT_TRUE(scale >= 0.2f && scale <= 0.5f) << scale;
        }
        EXPECT_TRUE(std::abs(b->LocalPosition().x) <= 11.5f);
        EXPECT_NE(b->GetSceneObject().GetComponent<Engine::SpriteRenderer>()->sprite, nullptr);
    }
    EXPECT_EQ(names.size(), 30u);
    EXPECT_EQ(dream.GetTransform().Children().size(), 31u) << "the source and thirty copies";
}

TEST_F(MapDecorationsTest, TheEndlessMapMovesTheSegmentBehindTheWalkerRoundToItsFront) {
    Engine::SceneObject& map = Object("map");
    auto& cycle = map.AddComponent<MapCycle>();
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject& bg = Object("bg", &map.GetTransform());
        Engine::SceneObject& obj = Object("obj", &map.GetTransform());
        bg.GetTransform().SetLocalPosition({19.2f * static_cast<float>(i), 0, 0});
        // The y of 1 is there to show that moving a segment changes its x and keeps its height.
        obj.GetTransform().SetLocalPosition({19.2f * static_cast<float>(i), 1, 0});
        cycle.bgArr.emplace_back(&bg.GetTransform());
        cycle.objArr.emplace_back(&obj.GetTransform());
    }
    Engine::SceneObject& walker = Object("walker", &map.GetTransform());
    auto& character = walker.AddComponent<Character>();
    character.directionX = 1;
    cycle.followingCharacter = &character;
    // The walker is a child of the map, so x is in the same local space as the segments. Each call
    // runs one frame, in which the cycle may react to the new place.
    const auto at = [&](float x) {
        walker.GetTransform().SetLocalPosition({x, 0, 0});
        engine->Step(1, kFrame);
    };
    at(50);
    EXPECT_EQ(cycle.cycleIndex, 1) << "still on the middle segment";
    at(80);
    EXPECT_EQ(cycle.cycleIndex, 2);
    // Segments lie at 0, 19.2 and 38.4, so the next free place ahead is 38.4 + 19.2 = 57.6. The
    // background and its objects have to move together.
    EXPECT_FLOAT_EQ(cycle.bgArr[0]->LocalPosition().x, 57.6f) << "the last segment went ahead";
    EXPECT_FLOAT_EQ(cycle.objArr[0]->LocalPosition().x, 57.6f);
    EXPECT_FLOAT_EQ(cycle.objArr[0]->LocalPosition().y, 1);
    at(30);
    EXPECT_EQ(cycle.cycleIndex, 1);
    EXPECT_FLOAT_EQ(cycle.bgArr[0]->LocalPosition().x, 0) << "and came back when the walker turned round";
}

}  // namespace
}  // namespace Zeph
