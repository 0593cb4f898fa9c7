// The camera steps of movies on a started game: moves, following, screen covers and effects.

#include <gtest/gtest.h>

#include <memory>

#include "data/resources/FlipService.h"
#include "story/movies/EventMgr.h"
#include "story/movies/RunNeed.h"
#include "story/movies/operations/CameraOperation.h"
#include "world/camera/CameraFixture.h"
#include "world/characters/RoleCharacter.h"

namespace StoryTest {
namespace {

// Hands hand-built camera steps straight to the event manager's CameraEvt, then reads the result
// from the camera's position, its moveType and its open filters. One test plays its step as a
// whole movie through Play instead, because what it checks happens when a movie ends. The flipping
// flag is static and outlives a test, so the destructor clears it even when an assertion stops a
// test between covering and revealing.
class CameraOperationsTest : public CameraFixture {
protected:
    static std::shared_ptr<CameraOperation> Op(ECameraOperation kind) {
        auto op = std::make_shared<CameraOperation>();
        op->eCameraOperation = kind;
        return op;
    }
    void Run(CameraOperation& op) { GameFacade::GetEventMgr()->CameraEvt(op); }
    ~CameraOperationsTest() override { FlipService::IsFlipping = false; }
};

TEST_F(CameraOperationsTest, MovingAlongXKeepsHeightAndDepth) {
    camera->SetCameraPos(1, 2, 3, false);
    auto move = Op(ECameraOperation::移动到位置);
    // The step carries a full target as well as posX, and moveX picks between them. With it on,
    // (1, 2, 3) becomes (5, 2, 3) and MovePosition is ignored; with it off, the same step goes to
    // (7, 8, 9).
    move->MovePosition = {7, 8, 9};
    move->moveX = true;
    move->posX = 5;
    Run(*move);
    EXPECT_EQ(At(), (Engine::Vector3{5, 2, 3}));
    move->moveX = false;
    Run(*move);
    EXPECT_EQ(At(), (Engine::Vector3{7, 8, 9}));

    auto slide = Op(ECameraOperation::移动一段距离);
    slide->MovePosition = {1, 0, 0};
    slide->MoveTime = 0.5f;
    Run(*slide);
    EXPECT_EQ(camera->moveType, MoveType::MoveDistance);
    // No frame is stepped between the two runs, so the half-second slide is still under way when
    // the drift starts.
    auto drift = Op(ECameraOperation::匀速移动);
    drift->MovePosition = {1, 0, 0};
    drift->MoveTime = 0.5f;
    Run(*drift);
    EXPECT_EQ(camera->moveType, MoveType::MoveV3Speed) << "a new move replaces the running one";
}

TEST_F(CameraOperationsTest, FollowingWithoutSetPosLetsTheFollowBringTheCamera) {
    LoadMap({-20, 20}, 10);
    camera->SetCameraPos(0, 0, 0, false);
    camera->SetLimit();
    Place(3, {4, 0, 10});
    auto bind = Op(ECameraOperation::跟随角色);
    bind->characterId = 3;
    bind->ignoreSetPos = true;
    Run(*bind);
    EXPECT_EQ(At().x, 0) << "not moved at once";
    // Four frames have to leave the camera strictly between its start at 0 and the role at 4,
    // which shows a gradual approach rather than a jump.
    Step(4);
    EXPECT_GT(At().x, 0);
    EXPECT_LT(At().x, 4);

    bind->onOff = EOnOff::关闭;
    Run(*bind);
    EXPECT_EQ(camera->moveType, MoveType::None);
    bind->onOff = static_cast<EOnOff>(2);
    bind->ignoreSetPos = false;
    Run(*bind);
    EXPECT_EQ(camera->moveType, MoveType::None) << "neither on nor off";
}

TEST_F(CameraOperationsTest, AtAMoviesEndTheCameraFollowsTheControlledPlayerAgain) {
    LoadMap({-20, 20}, 10);
    camera->SetCameraPos(0, 0, 0, false);
    camera->SetLimit();
    // Both rounds share one world, so the end of the body destroys the player and puts the camera
    // back at 0 to give the second round the same start.
    for (const bool controlled : {true, false}) {
        SCOPED_TRACE(controlled);
        auto& player = Place<RoleCharacter>(1, {0, 0, 10});
        player.defaultIdleType = EIdleType::站姿0闲置;  // faces the viewer: the camera takes its own x
        Step();
        player.SetControl(true);
        // Set after SetControl(true), so this flag is the only difference between the two rounds.
        player.allowControl = controlled;
        camera->SetBind(1, true);
        ASSERT_EQ(At().x, 0);

        // One main-line step slides the camera away and holds until the slide is over.
        auto slide = Op(ECameraOperation::移动一段距离);
        slide->type = MyEventType::相机;
        slide->MovePosition = {-3, 0, 0};
        slide->MoveTime = 0.5f;
        // The hold of 1 s outlasts the slide of 0.5 s, so the camera has covered its three units
        // before the movie ends.
        slide->RunTime = 1;
        slide->bools.Set(BaseEvent::kMainLine, true);
        auto rn = std::make_shared<RunNeed>();
        rn->events = {slide};
        ASSERT_TRUE(GameFacade::GetEventMgr()->Play(rn, true));
        engine->StepUntil([] { return !GameFacade::GetEventMgr()->IsRun(); }, 40);
        ASSERT_FALSE(GameFacade::GetEventMgr()->IsRun());
        const float left = At().x;
        EXPECT_LE(left, -2.5f) << "where the slide took it";

        // The player moves far to the right of the camera only after the movie is over. A camera
        // that follows it must leave the slide's end, while an unbound one stays at -3.
        player.GetTransform().SetPosition({6, 0, 10});
        Step(8);
        if (controlled) {
            EXPECT_EQ(camera->moveType, MoveType::Bind);
            EXPECT_GT(At().x, left + 1) << "on its way to the player";
        } else {
            EXPECT_EQ(camera->moveType, MoveType::None) << "a role out of the player's hands is not followed";
            EXPECT_FLOAT_EQ(At().x, -3);
        }
        engine->GetWorld().DestroyImmediate(player.GetSceneObject());
        camera->SetCameraPos(0, 0, 0, false);
    }
}

TEST_F(CameraOperationsTest, TransitionsCoverOnlyForTheirMasks) {
    auto flip = Op(ECameraOperation::屏幕遮罩);
    flip->screenType = EScreenType::Flip;
    flip->flipType = EFlipType::Fade;
    flip->flipTextureName = "无";
    flip->screenMask = EScreenMask::黑屏闪烁;
    Run(*flip);
    EXPECT_FALSE(FlipService::IsFlipping) << "a transition knows only covering and revealing";
    flip->screenMask = EScreenMask::淡入;
    // Covering raises the flag and revealing lowers it, so this order is needed: the last check
    // means something only after the flag was up.
    Run(*flip);
    EXPECT_TRUE(FlipService::IsFlipping);
    flip->screenMask = EScreenMask::淡出;
    Run(*flip);
    EXPECT_FALSE(FlipService::IsFlipping);
}

TEST_F(CameraOperationsTest, AnEffectStepKeepsACopyOfItselfWhileTheEffectIsOpen) {
    auto rain = Op(ECameraOperation::镜头特效);
    rain->cameraEffect = ECameraEffect::Atmosphere_rain;
    rain->rainSpeed = 0.4f;
    Run(*rain);
    ASSERT_EQ(camera->currentOperationList.size(), 1u);
    EXPECT_NE(camera->currentOperationList[0], rain) << "the step stays its movie's";
    EXPECT_EQ(camera->currentOperationList[0]->rainSpeed, 0.4f);
    ASSERT_TRUE(camera->OpenFilter(ECameraEffect::Atmosphere_rain));
    // The closing step is the original object, not the copy in the list, so the entry to remove
    // cannot be found by comparing pointers.
    rain->onOff = EOnOff::关闭;
    Run(*rain);
    EXPECT_EQ(camera->OpenFilter(ECameraEffect::Atmosphere_rain), nullptr);
    EXPECT_TRUE(camera->currentOperationList.empty());

    // A kind given as a bare number has to pass through without an error. The check below also
    // covers the rain steps above.
    auto gap = Op(static_cast<ECameraOperation>(4));
    Run(*gap);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace StoryTest
