// The camera hub: which controller is current, what a tick hands it, how messages and notifications
// reach the controllers, and how far geometry lets the camera stand from its look point.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/util/MathUtil.h"
#include "world/camera/CamHubFixture.h"
#include "world/camera/KSMsgType.h"

namespace CamTest {
namespace {

using Kestrel::KSMsgType;
using Kestrel::LoginCamCtrl;
using Kestrel::MathUtil;
using Kestrel::WatchParam;
using WatchState = LoginCamCtrl::WATCH_STATE;

class CamHubTest : public CamHubFixture {};

struct SwitchCase {
    const char* name;
    CtrlType from;
    int to;
    bool reset;
    CtrlType current;   // INVALID: none
    WatchState watch;   // the login camera's watch afterwards
    size_t animQueued;  // 1 unless the animation camera was reset
};

class CamHubSwitchTest : public CamHubFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(CamHubSwitchTest, SwitchingControllers) {
    const SwitchCase& c = GetParam();
    hub->SetCurCamCtrl(c.from, false);
    auto watch = std::make_shared<WatchParam>();
    watch->CamPos = {0, 0, 5};
    watch->CamDir = Vector3::Forward();
    hub->GetLoginCamCtrl()->StartWatch(watch);
    const std::vector<std::string> paths{"Camera/none.anim"};
    hub->GetAnimCamCtrl()->PlayCamAnimation(&paths, nullptr, false, false, false);

    hub->SetCurCamCtrl(static_cast<CtrlType>(c.to), c.reset);

    CameraCtrl* current = hub->GetCurCameraCtrl();
    EXPECT_EQ(current ? current->CtrlType() : CtrlType::INVALID, c.current);
    EXPECT_EQ(hub->GetLoginCamCtrl()->WatchState(), c.watch);
    EXPECT_EQ(hub->GetAnimCamCtrl()->Queued(), c.animQueued);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CamHubSwitchTest,
    ::testing::Values(
        // Dropping the current controller gives it no leave step: the watch keeps running.
        SwitchCase{"LoginToInvalid", CtrlType::LOGIN, 0, true, CtrlType::INVALID, WatchState::CHANGE_POS, 1},
        SwitchCase{"LoginToGame", CtrlType::LOGIN, 2, false, CtrlType::GAME, WatchState::FIXED, 1},
        // An unknown kind selects none, after the leave step.
        SwitchCase{"LoginToUnknown", CtrlType::LOGIN, 9, false, CtrlType::INVALID, WatchState::FIXED, 1},
        SwitchCase{"AnimToGame", CtrlType::ANIM, 2, false, CtrlType::GAME, WatchState::CHANGE_POS, 0},
        SwitchCase{"AnimToAnimWithReset", CtrlType::ANIM, 3, true, CtrlType::ANIM, WatchState::CHANGE_POS, 0},
        SwitchCase{"AnimToAnim", CtrlType::ANIM, 3, false, CtrlType::ANIM, WatchState::CHANGE_POS, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CamHubTest, TheResetFlagResetsTheControllerAlsoWhenItIsCurrentAlready) {
    hub->SetCurCamCtrl(CtrlType::FREE, false);
    hub->GetCurCtrlAsFree()->mPitch = 40;
    hub->SetCurCamCtrl(CtrlType::FREE, false);
    EXPECT_EQ(hub->GetCurCtrlAsFree()->mPitch, 40);
    // Reset, the free camera starts from the engine camera, which looks level.
    hub->SetCurCamCtrl(CtrlType::FREE, true);
    EXPECT_NEAR(hub->GetCurCtrlAsFree()->mPitch, 0, 1e-4);
}

TEST_F(CamHubTest, AFrameTickHandsWholeMillisecondsToTheControllerAndPosesTheRig) {
    hub->SetCurCamCtrl(CtrlType::FIXED, false);
    hub->GetCurCameraCtrl()->SetDestPos({32, 0, 0}, 32);
    hub->update(0.0167f);
    EXPECT_FLOAT_EQ(hub->GetMainCamTransform()->Position().x, 16);
}

TEST_F(CamHubTest, AnAnimationCameraWithNothingQueuedHandsOverToTheGameCameraOnItsFirstTick) {
    hub->SetCurCamCtrl(CtrlType::ANIM, false);
    hub->Tick(16);
    ASSERT_NE(hub->GetCurCameraCtrl(), nullptr);
    EXPECT_EQ(hub->GetCurCameraCtrl()->CtrlType(), CtrlType::GAME);
}

struct RotateCase {
    CtrlType current;
    int32_t param3;
    float yaw;
};

class CamHubRotateTest : public CamHubFixture, public ::testing::WithParamInterface<RotateCase> {};

float YawOf(CamCtrlSystem& hub, CtrlType kind) {
    switch (kind) {
        case CtrlType::GAME:
            return hub.GetGameCamCtrl()->CurYawDeg();
        case CtrlType::FREE:
            return hub.GetCurCtrlAsFree()->mYaw;
        default:
            return hub.GetCurCtrlAsHome()->mYaw;
    }
}

TEST_P(CamHubRotateTest, AQuarterScreenDragTurnsTheCurrentControllerAQuarterTurn) {
    hub->SetCurCamCtrl(GetParam().current, false);
    EXPECT_TRUE(hub->ProcessMessage(
        Msg(KSMsgType::MSG_CAM_ROTATE, MathUtil::FloatToFix16(480), 0, GetParam().param3)));
    EXPECT_FLOAT_EQ(YawOf(*hub, GetParam().current), GetParam().yaw);
}

// Only the game camera ignores a drag that says so.
INSTANTIATE_TEST_SUITE_P(Cases, CamHubRotateTest,
                         ::testing::Values(RotateCase{CtrlType::GAME, 0, 90},
                                           RotateCase{CtrlType::GAME, 1, 0},
                                           RotateCase{CtrlType::FREE, 1, 90},
                                           RotateCase{CtrlType::HOME, 1, 90}));

struct DragCase {
    float pixels;
    float yaw;
};

class CamHubDragTest : public CamHubFixture, public ::testing::WithParamInterface<DragCase> {};

// Drags travel as 16.16 fixed point: half a pixel survives, a millionth does not.
TEST_P(CamHubDragTest, ADragNotificationTurnsTheGameCameraThroughFixedPoint) {
    hub->init();
    hub->SetCurCamCtrl(CtrlType::GAME, false);
    game.SendNotification("CAM_ROTATE", std::vector<float>{GetParam().pixels, 0});
    EXPECT_NEAR(hub->GetGameCamCtrl()->CurYawDeg(), GetParam().yaw, 1e-4);
    hub->shutdown();
}

INSTANTIATE_TEST_SUITE_P(Cases, CamHubDragTest,
                         ::testing::Values(DragCase{480, 90}, DragCase{-240, 315}, DragCase{0.5f, 0.09375f},
                                           DragCase{1e-6f, 0}));

TEST_F(CamHubTest, ZoomingReachesTheGameCameraWhicheverControllerIsCurrent) {
    hub->init();
    hub->SetCurCamCtrl(CtrlType::FREE, false);
    game.SendNotification("CAM_ZOOMING", 2.0f);
    EXPECT_FLOAT_EQ(hub->GetGameCamCtrl()->CurOffset(), 5);
    EXPECT_FLOAT_EQ(hub->GetGameCamCtrl()->GetDestDistance(), 5);
    // A message of no camera id changes nothing and still counts as handled.
    EXPECT_TRUE(hub->ProcessMessage(Msg(KSMsgType::MSG_EXITGAME, MathUtil::FloatToFix16(2))));
    EXPECT_FLOAT_EQ(hub->GetGameCamCtrl()->CurOffset(), 5);
    hub->shutdown();
}

TEST_F(CamHubTest, TheNearPlaneCornersSitAroundTheCameraPositionAtTheNearDistance) {
    hub->GetCamera()->SetFov(60);
    hub->GetCamera()->SetCollisionPara();
    const Kestrel::ClipPlaneVertexes v = hub->GetClipPlaneAt({0, 1, 0});
    const float hw = hub->GetCamera()->halfPlaneWidth;
    const float hh = hub->GetCamera()->halfPlaneHeight;
    const struct {
        Vector3 got, want;
    } corners[] = {{v.UpperLeft, {-hw, 1 + hh, 0.1f}},
                   {v.UpperRight, {hw, 1 + hh, 0.1f}},
                   {v.LowerLeft, {-hw, 1 - hh, 0.1f}},
                   {v.LowerRight, {hw, 1 - hh, 0.1f}}};
    for (const auto& c : corners) {
        EXPECT_NEAR(c.got.x, c.want.x, 1e-5);
        EXPECT_NEAR(c.got.y, c.want.y, 1e-5);
        EXPECT_NEAR(c.got.z, c.want.z, 1e-5);
    }
}

struct Obstacle {
    Vector3 at;
    Vector3 size;
    const char* tag;
};

struct ObstructionCase {
    const char* name;
    std::vector<Obstacle> obstacles;
    float distance;
};

class CamHubObstructionTest : public CamHubFixture, public ::testing::WithParamInterface<ObstructionCase> {};

// The camera stands 6 behind a look point at height 1.8, facing +z; a wall across the way stands 3
// behind it and is 0.2 thick.
TEST_P(CamHubObstructionTest, TheObstructionDistanceFromTheLookPoint) {
    hub->GetCamera()->SetFov(60);
    hub->GetCamera()->SetCollisionPara();
    for (const Obstacle& o : GetParam().obstacles) Wall(o.at, o.size, o.tag);
    EXPECT_NEAR(hub->CheckCameraClipPlane({0, 1.8f, 0}, {0, 1.8f, -6}), GetParam().distance, 1e-4);
}

const Obstacle kWall{{0, 1.8f, -3}, {10, 10, 0.2f}, ""};
// On the centre line only, 2 behind the look point.
const Obstacle kPole{{0, 1.8f, -2}, {0.05f, 0.05f, 0.05f}, ""};
// On the upper left corner's line only, 1 behind the look point.
const Obstacle kCornerBlock{{-0.1026f, 1.8577f, -1}, {0.05f, 0.05f, 0.05f}, ""};

INSTANTIATE_TEST_SUITE_P(
    Cases, CamHubObstructionTest,
    ::testing::Values(ObstructionCase{"Nothing", {}, -1},
                      ObstructionCase{"PlayerOnly", {{kWall.at, kWall.size, "Player"}}, -1},
                      ObstructionCase{"Wall", {kWall}, 2.9f},
                      // The corners hit the wall farther away than the pole: the pole's hit stays.
                      ObstructionCase{"PoleBeforeWall", {kPole, kWall}, 1.975f},
                      // A corner's nearer hit wins, moved back onto the centre line.
                      ObstructionCase{"CornerBeforeWall", {kCornerBlock, kWall}, 0.975f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace CamTest
