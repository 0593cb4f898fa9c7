// The character family of movie steps on the sample package's characters: creating, walking, standing
// next to others, following, facing, and a movie that does all of it.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "story/maps/SceneTriggerEvent.h"
#include "world/characters/CharacterFixture.h"
#include "world/characters/ObjectCharacter.h"
#include "world/characters/SpriteEffects.h"

namespace CharacterTest {
namespace {

// Checks character steps mostly by calling their own methods, such as Create, FollowCharacter or
// DirectionCharacter, and reading the characters they change; the last two tests send steps
// through the event manager as movies. Steps refer to characters by id, so a character has to be
// created before a step can act on it. Throughout, directionX is 1 for facing left and -1 for
// facing right. The map presets and the current map id are static, so the destructor puts them
// back for the next test.
class CharacterOperationsTest : public CharacterFixture {
protected:
    ~CharacterOperationsTest() override {
        ZephConfig::roleCameraPosDic = presets;
        MapMgr::nowMapId = EGameMap::None;
    }
    // A map whose roles are drawn at 1.5.
    void UseScaledMap() {
        // Removing first leaves exactly this preset under the key, whether or not the sample data
        // already had one.
        ZephConfig::roleCameraPosDic.Remove(kScaledMap);
        ZephConfig::roleCameraPosDic.Add(kScaledMap, RoleCameraPos(1, 0, 0, 0, 0, 0, 0, 1.5f));
        MapMgr::nowMapId = kScaledMap;
    }
    // A plain object character of that id at x.
    ObjectCharacter& Thing(int32_t id, float x) {
        // Built by hand instead of through a create step, so the distance arithmetic depends on
        // nothing but an id and a position.
        Engine::SceneObject& o = engine->GetWorld().CreateObject("物件", maps->nowMapTrans.Get());
        auto& c = o.AddComponent<ObjectCharacter>();
        c.objectId = static_cast<EObjectId>(id);
        o.GetTransform().SetPosition({x, 0, 0});
        return c;
    }

    static constexpr EGameMap kScaledMap = EGameMap::步行街;
    // Copied while the fixture is constructed, before a test body can change the table, and
    // written back by the destructor.
    const Engine::Dictionary<EGameMap, RoleCameraPos> presets = ZephConfig::roleCameraPosDic;
};

TEST_F(CharacterOperationsTest, GetMoveStopsAGapAwayOnTheMoversSide) {
    UseScaledMap();
    struct Case {
        int32_t aim;
        float targetX;
        float expected;
    };
    // Roles keep 3, the lamp 1, the cat 2, anything else 0; a gap wider than the distance walks nothing.
    const Case cases[] = {{2, 5, 2}, {2, 2, 0}, {2, -5, -2}, {3213, 5, 4}, {11, -5, -3}, {3102, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "aim " << c.aim << " at " << c.targetX);
        // GetMove receives both characters as arguments, so the step's own id 9 needs no character
        // behind it.
        auto op = Op(ECharacterOperation::移动到角色, 9);
        op->aimCharacterId = c.aim;
        EXPECT_FLOAT_EQ(op->GetMove(Thing(3102, 0), Thing(c.aim, c.targetX)), c.expected);
    }
}

TEST_F(CharacterOperationsTest, AWalkToAPositionTakesTheTimeItsSpeedGivesAndEndsThere) {
    struct Case {
        bool controlled;
        float speed;
    };
    // The walk from 10 to 4 goes left, so the speeds are negative. Its 6 units take 6 / 1.4, about
    // 4.3 s, in a movie and 6 / 2 = 3 s under control.
    for (const Case c : {Case{false, -1.4f}, Case{true, -2.0f}}) {
        SCOPED_TRACE(c.controlled ? "under control" : "in a movie");
        auto* maelis = Create<RoleCharacter>(2, 10);
        ASSERT_NE(maelis, nullptr);
        maelis->allowControl = c.controlled;
        auto op = Op(ECharacterOperation::移动到位置, 2);
        op->eMoveType = EMoveType::行走;
        // Starts as backward on purpose: the call has to reset it to forward, or the role would
        // not face the way it walks.
        op->walkType = EWalkType::倒退;
        op->moveVector.x = 4;
        const double start = Engine::Time::TimeSinceStart();
        op->MoveCharacterToPos();
        EXPECT_EQ(op->walkType, EWalkType::前进);
        EXPECT_FLOAT_EQ(op->moveSpeed, c.speed);
        EXPECT_FLOAT_EQ(op->RunTime, 6 / -c.speed);
        EXPECT_FLOAT_EQ(op->moveTime, op->RunTime);
        WalkOut(*maelis);
        // Time moves in whole frames, so the measured duration may differ from the computed one by
        // up to two and a half frames.
        EXPECT_NEAR(Engine::Time::TimeSinceStart() - start, op->RunTime, 2.5 / 60);
        // The walk ends within one frame's step of its target.
        EXPECT_NEAR(maelis->GetTransform().Position().x, 4, -c.speed / 60 + 1e-3);
        EXPECT_EQ(maelis->directionX, 1) << "it faced where it went";
        // The next round creates role 2 again, and a second copy is refused while the first is
        // still there.
        Op(ECharacterOperation::销毁角色, 2)->DestroyCharacter();
        engine->Step();
    }
}

TEST_F(CharacterOperationsTest, AWalkWithoutAWalkingSpeedHoldsNothing) {
    auto* maelis = Create<RoleCharacter>(2, 10);
    ASSERT_NE(maelis, nullptr);
    // Dividing the distance of 3 by a speed of 0 would give an endless run time, so the step has
    // to keep its run time at 0.
    ZephConfig::WalkSpeed = 0;
    auto op = Op(ECharacterOperation::移动一段距离, 2);
    op->eMoveType = EMoveType::行走;
    op->initPosition = SVector3(3, 0, 0);
    op->MoveCharacterByPos();
    EXPECT_EQ(op->RunTime, 0) << "an endless hold of the movie";
    EXPECT_EQ(maelis->speedHorizontal, 0);
}

TEST_F(CharacterOperationsTest, CreatePlacesOnTheMapLineAndRefusesASecondCopy) {
    ZephConfig::mapZ = 2;
    auto op = Op(ECharacterOperation::创建角色, 2);
    op->initPosition = SVector3(1, 0.5f, 0);
    op->flipX = true;
    Character* maelis = op->Create();
    ASSERT_NE(maelis, nullptr);
    EXPECT_EQ(&maelis->GetTransform().Parent()->GetSceneObject(), &maps->nowMapTrans->GetSceneObject());
    const Engine::Vector3 at = maelis->GetTransform().Position();
    // The height asked for was 0.5, so the standing line adds 0.15. The depth asked for was 0 and
    // becomes mapZ, which is 2 here.
    EXPECT_FLOAT_EQ(at.y, 0.65f) << "raised to the standing line";
    EXPECT_FLOAT_EQ(at.z, 2) << "at the map's depth";
    EXPECT_EQ(maelis->directionX, -1);
    EXPECT_EQ(engine->GetWorld().GetPhysics().GetLayers().LayerToName(maelis->GetSceneObject().Layer()),
              "Collision");

    EXPECT_EQ(Op(ECharacterOperation::创建角色, 2)->Create(), nullptr);
    EXPECT_EQ(Count("角色Maelis已存在，不能重复创建"), 1);
    // This null has another cause than the one above: id 9 is refused although no copy of it
    // exists.
    EXPECT_EQ(Op(ECharacterOperation::创建角色, 9)->Create(), nullptr) << "no template";

    auto restored = Op(ECharacterOperation::创建角色, 1006);
    restored->initPosition = SVector3(4, 1, 1);
    // mapZ is still 2, so a depth that stays at 1 shows that a restored character skips the
    // placing on the map's line.
    restored->isRestoreSave = true;
    Character* first = restored->Create();
    // Unlike role 2, this id may be created again while its first copy stands.
    Character* second = Op(ECharacterOperation::创建角色, 1006)->Create();
    ASSERT_TRUE(first && second) << "passers-by come in crowds";
    EXPECT_NE(first, second);
    EXPECT_FLOAT_EQ(first->GetTransform().Position().y, 1) << "a restored one stands exactly where it was";
    EXPECT_FLOAT_EQ(first->GetTransform().Position().z, 1);
}

TEST_F(CharacterOperationsTest, ARoleCreatedWithoutAMapStandsOnTheNextMapsLineAndIsNotMadeTwice) {
    // Emptying the reference gives the state before the first map, when a created role has no map
    // to be parented to.
    maps->nowMapTrans.Reset();
    auto op = Op(ECharacterOperation::创建角色, 2);
    op->initPosition = SVector3(1, 0, 0);
    Character* maelis = op->Create();
    ASSERT_NE(maelis, nullptr);
    EXPECT_EQ(maps->FoundRole(2), maelis) << "the steps after it find it before the map comes";
    EXPECT_EQ(Op(ECharacterOperation::创建角色, 2)->Create(), nullptr);
    EXPECT_EQ(Count("角色Maelis已存在，不能重复创建"), 1);

    // The map change has to adopt the waiting role: it gets the map as parent, and its position,
    // scale and event map id are brought in line with the street.
    maps->ChangeMap(EGameMap::主街道, false, {});
    ASSERT_TRUE(maps->nowMapTrans);
    EXPECT_EQ(maelis->GetTransform().Parent(), maps->nowMapTrans.Get());
    const RoleCameraPos* street = ZephConfig::roleCameraPosDic.Find(EGameMap::主街道);
    ASSERT_NE(street, nullptr);
    // The role's (1, 0, 0) counts as an offset from the street's own character position. The
    // expected values are read from the preset table, so the test holds when the sample numbers
    // change.
    const Engine::Vector3 at = maelis->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 1 + street->characterPos.x);
    EXPECT_FLOAT_EQ(at.y, street->characterPos.y + ZephConfig::mapRoleOffsetY) << "on the street's line";
    EXPECT_FLOAT_EQ(at.z, street->characterPos.z + ZephConfig::mapZ);
    EXPECT_FLOAT_EQ(maelis->characterScale, street->characterScale);
    EXPECT_EQ(maelis->GetSceneObject().GetComponent<SceneTriggerEvent>()->mapId, EGameMap::主街道)
        << "its events are the street's";
    EXPECT_EQ(Op(ECharacterOperation::创建角色, 2)->Create(), nullptr) << "the next movie's role is this one";
}

TEST_F(CharacterOperationsTest, AFollowerIsPlacedBesideItsLeaderAndLetGo) {
    auto* leader = Create<RoleCharacter>(1, 0);
    auto* follower = Create<RoleCharacter>(2, 8);
    ASSERT_TRUE(leader && follower);
    auto follow = Op(ECharacterOperation::角色跟随, 2);
    follow->aimCharacterId = 1;
    follow->FollowCharacter();
    // The follower came from x 8, right of the leader at 0, and is put down on that same side. The
    // distance of 2 is smaller than the 3 that roles keep on the map drawn at 1.5.
    EXPECT_FLOAT_EQ(follower->GetTransform().Position().x, 2) << "a role's gap of 3 at the plain scale";
    EXPECT_EQ(follower->directionX, 1) << "turned toward the leader";
    EXPECT_EQ(follower->followRole.Get(), leader);
    EXPECT_EQ(leader->followerId, 2);

    // Id 0 means nobody. Letting go has to clear both ends of the link, the follower's reference
    // and the leader's followerId, or the leader would still count a follower it no longer has.
    follower->SetFollow(0);
    EXPECT_EQ(leader->followerId, 0);
    EXPECT_FALSE(follower->followRole);
}

TEST_F(CharacterOperationsTest, FacingTurnsLeftOnlyForLeftAndKeepsTurningTowardARole) {
    auto* maelis = Create<RoleCharacter>(2, 0);
    auto* brannoc = Create<RoleCharacter>(1, 5);
    ASSERT_TRUE(maelis && brannoc);
    struct Case {
        EDirection direction;
        float before;
        float expected;
    };
    // The first four rows start facing the opposite of what they expect, so a step that did
    // nothing would fail them. Only 向左 gives 1; even the diagonal 下左 turns the role right.
    const Case cases[] = {{EDirection::向左, -1, 1},
                          {EDirection::向上, 1, -1},
                          {EDirection::向右, 1, -1},
                          {EDirection::下左, 1, -1},
                          {EDirection::None, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        maelis->ChangeDirection(c.before);
        auto turn = Op(ECharacterOperation::角色朝向, 2);
        turn->direction = c.direction;
        turn->DirectionCharacter();
        EXPECT_EQ(maelis->directionX, c.expected);
    }

    auto face = Op(ECharacterOperation::角色朝向, 2);
    face->autoFace = true;
    face->aimCharacterId = 1;
    face->DirectionCharacter();
    // Turned the wrong way by hand, so the next frame has to correct it. That shows the facing is
    // kept up frame by frame and not set once by the step.
    maelis->ChangeDirection(1);
    engine->Step();
    EXPECT_EQ(maelis->directionX, -1) << "keeps facing the role on its right";
    // Moving the other role from 5 to -5 puts it on the left, so the facing must flip to 1 without
    // another step.
    brannoc->GetTransform().SetPosition({-5, 0, 0});
    engine->Step();
    EXPECT_EQ(maelis->directionX, 1);
    face->onOff = EOnOff::关闭;
    face->DirectionCharacter();
    EXPECT_FALSE(maelis->autoFaceRole);
}

TEST_F(CharacterOperationsTest, SpriteEffectsComeAndGoOnEveryPictureOfAThing) {
    Character* card = Create(3951);
    ASSERT_NE(card, nullptr);
    auto* picture = card->GetSceneObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
    ASSERT_NE(picture, nullptr);
    auto effect = Op(ECharacterOperation::角色特效, 3951);
    effect->characterEffect = ECharacterEffect::Hologram2;
    effect->onOff = EOnOff::开启;
    effect->CharacterEffect();
    EXPECT_NE(picture->GetSceneObject().GetComponent<HologramSpriteEffect>(), nullptr);
    // Only the effect asked for may be added, so another effect's component has to be absent.
    EXPECT_EQ(picture->GetSceneObject().GetComponent<CompressionSpriteEffect>(), nullptr);
    effect->onOff = EOnOff::关闭;
    effect->CharacterEffect();
    // The component is looked for one frame after the effect is switched off, while switching it
    // on is checked at once.
    engine->Step();
    EXPECT_EQ(picture->GetSceneObject().GetComponent<HologramSpriteEffect>(), nullptr);
}

TEST_F(CharacterOperationsTest, AStepForAMissingCharacterIsLoggedAndTheMovieGoesOn) {
    auto rn = std::make_shared<RunNeed>();
    for (ECharacterOperation kind : {ECharacterOperation::走路, ECharacterOperation::移动到位置,
                                     ECharacterOperation::角色跟随, ECharacterOperation::角色朝向}) {
        auto op = Op(kind, 9);
        // As main-line steps the four run one after another, so their run times add up.
        op->bools.Set(BaseEvent::kMainLine, true);
        op->eMoveType = EMoveType::行走;
        op->RunTime = 0.25f;
        op->type = MyEventType::角色;
        rn->events.push_back(op);
    }
    bool ended = false;
    rn->action = [&] { ended = true; };
    ASSERT_TRUE(GameFacade::GetEventMgr()->Play(rn, true));
    // Four holds of 0.25 s make 1 s, or 60 frames at 60 a second. After 55 frames the movie must
    // still run, and after 65 it must have ended.
    engine->Step(55);
    EXPECT_FALSE(ended) << "each step holds its run time";
    engine->Step(10);
    EXPECT_TRUE(ended);
    // One line for each of the four steps: a missing character neither stops the movie nor goes
    // unreported.
    EXPECT_EQ(Count("角色操作测试：地图上没有角色Idrel"), 4);
}

TEST_F(CharacterOperationsTest, TheSampleMovieCreatesWalksAndTurnsARole) {
    ASSERT_TRUE(GameFacade::GetEventMgr()->PlayMovie("e-街角散步", true));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    auto* maelis = maps->FoundRole(2);
    ASSERT_NE(maelis, nullptr);
    // No frame has been stepped yet, so the role was created inside PlayMovie itself and still
    // stands at its start.
    EXPECT_FLOAT_EQ(maelis->GetTransform().Position().x, 10);
    ASSERT_TRUE(engine->StepUntil([] { return !GameFacade::GetEventMgr()->IsRun(); }, 600));
    // The walk ends within one frame's distance of 4, which is 1.4 / 60 at the movie's walking
    // speed. Its 6 units take about 260 frames, well inside the limit of 600.
    EXPECT_NEAR(maelis->GetTransform().Position().x, 4, 1.4 / 60 + 1e-3);
    // Walking from 10 to 4 faces the role left, so a -1 here can only come from a turn after the
    // walk.
    EXPECT_EQ(maelis->directionX, -1) << "turned right at the end";
    EXPECT_EQ(maelis->roleState, ERoleState::闲置);
    EXPECT_EQ(Count("Maelis切换到行走"), 1);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace CharacterTest
