// The sample bird on its perch: it stands while idle, whatever idle the story gave it, and each peck
// plays out back to standing, so its perching goes on.

#include <gtest/gtest.h>

#include "world/characters/Bird.h"
#include "world/characters/CharacterFixture.h"
#include "world/characters/models/ModelPuppet2D.h"

namespace CharacterTest {
namespace {

constexpr auto kStand = EMotion::None;

using BirdLookTest = CharacterFixture;

TEST_F(BirdLookTest, ItStandsWhileIdleAndEveryPeckEndsStanding) {
    auto op = Op(ECharacterOperation::创建角色, 1101);  // with its default idle, standing at 45 degrees
    op->forbiddenAI = true;                             // no flight in between
    auto* bird = dynamic_cast<Bird*>(op->Create());
    ASSERT_NE(bird, nullptr);
    engine->Step();
    ModelPuppet2D* puppet = bird->modelPuppet2D.Get();
    ASSERT_TRUE(puppet && puppet->animator);
    EXPECT_EQ(bird->curMotion, kStand);
    EXPECT_TRUE(puppet->IsInMotion(0)) << "not flapping on its perch";
    bird->StartIdle(EIdleType::站姿45闲置);
    engine->Step();
    EXPECT_EQ(bird->curMotion, kStand);

    for (int32_t peck : {2, 3}) {
        SCOPED_TRACE(peck);
        bird->PlayMotion(static_cast<EMotion>(peck), 1);
        engine->Step();
        ASSERT_EQ(bird->curMotion, static_cast<EMotion>(peck));
        EXPECT_TRUE(engine->StepUntil([&] { return bird->curMotion == kStand; }, 180))
            << "within three seconds";
        EXPECT_TRUE(puppet->IsInMotion(0));
    }
}

}  // namespace
}  // namespace CharacterTest
