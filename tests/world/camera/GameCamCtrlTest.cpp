// The game camera: where it heads while following, how fast it turns, how far it stands, zooming,
// recovering, and stopping in front of walls.

#include <gtest/gtest.h>

#include <string>

#include "core/util/MathUtil.h"
#include "engine/scene/Transform.h"
#include "world/camera/CamHubFixture.h"
#include "world/camera/KSMsgType.h"

namespace CamTest {
namespace {

using Kestrel::CameraParameter;
using Kestrel::GameCamCtrl;
using Kestrel::KSMsgType;
using Kestrel::MathUtil;

class GameCamCtrlTest : public CamHubFixture {
protected:
    GameCamCtrlTest() { hub->SetCurCamCtrl(CtrlType::GAME, false); }
    GameCamCtrl& Cam() { return *hub->GetGameCamCtrl(); }
    void Zoom(float amount) {
        Cam().OnCamZooming(Msg(KSMsgType::MSG_CAM_ZOOMING, MathUtil::FloatToFix16(amount)));
    }
    // The target walks by `step` this frame, or stands when the step is zero.
    void Walk(Vector3 step) {
        target.moving = step.SqrMagnitude() > 0;
        target.lastPos = target.pos;
        target.pos = target.pos + step;
    }
};

struct FollowCase {
    const char* name;
    bool moving;
    Vector3 step;
    Vector3 dir;
    bool dragging;
    bool lockingFace;
    float yawDes;
    uint32_t mask;
};

class GameCamFollowTest : public GameCamCtrlTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(GameCamFollowTest, TheYawDestinationAndWhichAnglesTurnByThemselves) {
    const FollowCase& c = GetParam();
    target.dir = c.dir;
    target.lockingFace = c.lockingFace;
    hub->IsDragging = c.dragging;
    Walk(c.step);
    target.moving = c.moving;
    Cam().Tick(16);
    EXPECT_NEAR(Cam().GetDestYaw(), c.yawDes, 1e-3);
    EXPECT_EQ(Cam().AutoOrientMask(), c.mask);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameCamFollowTest,
                         ::testing::Values(
                             // Standing: the facing, and the yaw waits while the pitch keeps following.
                             FollowCase{"Standing", false, {}, {1, 0, 0}, false, false, 90, 1},
                             FollowCase{"WalkingMinusX", true, {-1, 0, 0}, {0, 0, 1}, false, false, -90, 3},
                             FollowCase{"MovingInPlace", true, {}, {-1, 0, 1}, false, false, -45, 3},
                             FollowCase{"Dragged", true, {-1, 0, 0}, {1, 0, 0}, true, false, 90, 1},
                             // Turning to face something: the yaw destination stays where it was.
                             FollowCase{"LockingFace", true, {-1, 0, 0}, {1, 0, 0}, false, true, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CeilingCase {
    float distance;
    float pitch;
    float dest;
    float distanceAfter;
};

class GameCamCeilingTest : public GameCamCtrlTest, public ::testing::WithParamInterface<CeilingCase> {};

// The ceiling is 15 degrees up to about 5.67 units away and rises to 45 at 12.
TEST_P(GameCamCeilingTest, ThePitchDestinationIsTheCurrentPitchUnderACeiling) {
    Cam().setCamPara(CameraParameter(GetParam().pitch, 4, 0.001f, 6));
    float distance = GetParam().distance;
    EXPECT_NEAR(Cam().GetMovePitchDest(distance), GetParam().dest, 1e-4);
    EXPECT_FLOAT_EQ(distance, GetParam().distanceAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameCamCeilingTest,
                         ::testing::Values(CeilingCase{4, 30, 15, 4}, CeilingCase{12, 30, 30, 12},
                                           CeilingCase{12, 50, 45, 12}, CeilingCase{20, 50, 45, 12},
                                           CeilingCase{1, -10, 0, 2.5f}, CeilingCase{9, 50, 30.789474f, 9}));

TEST_F(GameCamCtrlTest, APitchAboveTheCeilingChasesItFasterTheFurtherOffItIs) {
    Cam().setCamPara(CameraParameter(30, 4, 0.001f, 6));
    Cam().Tick(16);
    EXPECT_FLOAT_EQ(Cam().GetDestPitch(), 15);
    // 15 degrees off: 20 + 15 / 180 * 70 degrees per second for 16 ms.
    EXPECT_NEAR(Cam().CurPitchDeg(), 30 - 0.016f * (20 + 15.0f / 180 * 70), 1e-4);
}

struct YawSpeedCase {
    Vector3 step;
    float yaw;
};

class GameCamYawSpeedTest : public GameCamCtrlTest, public ::testing::WithParamInterface<YawSpeedCase> {};

// Fastest a quarter turn off, still when settled or exactly behind.
TEST_P(GameCamYawSpeedTest, OneTickOfTheYawChase) {
    Walk(GetParam().step);
    Cam().Tick(16);
    EXPECT_NEAR(Cam().CurYawDeg(), GetParam().yaw, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameCamYawSpeedTest,
                         ::testing::Values(YawSpeedCase{{1, 0, 0}, 0.96f}, YawSpeedCase{{0, 0, -1}, 0},
                                           YawSpeedCase{{-1, 0, 1}, -0.96f * 0.5f},
                                           YawSpeedCase{{0, 0, 1}, 0}));

TEST_F(GameCamCtrlTest, TheDistanceJumpsOnceTheYawHasSettledAndEasesWhileItTurns) {
    Cam().SetGameCamParam(10, 0, 5);
    Cam().Tick(16);
    EXPECT_FLOAT_EQ(Cam().CurOffset(), 10);
    // Walking along +x keeps the yaw turning: 6 units per second at most.
    Cam().SetGameCamParam(4, 0, 5);
    Walk({1, 0, 0});
    Cam().Tick(16);
    EXPECT_NEAR(Cam().CurOffset(), 10 - 0.096f, 1e-4);
}

struct ZoomCase {
    float firstZoom;  // from 4
    float secondZoom;
    float distance;
};

class GameCamZoomTest : public GameCamCtrlTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(GameCamZoomTest, ZoomingMovesHalfAUnitPerAmountWithinRange) {
    Zoom(GetParam().firstZoom);
    Zoom(GetParam().secondZoom);
    // Fixed point rounds negative amounts a 65536th toward zero.
    EXPECT_NEAR(Cam().CurOffset(), GetParam().distance, 1e-4);
    EXPECT_NEAR(Cam().GetDestDistance(), GetParam().distance, 1e-4);
    // Zooming stops the pitch following by itself.
    EXPECT_EQ(Cam().AutoOrientMask(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameCamZoomTest,
                         ::testing::Values(ZoomCase{14, 3, 12}, ZoomCase{14, -2, 10},
                                           ZoomCase{-2, -3, 2.5f}));

TEST_F(GameCamCtrlTest, ADirectQuickRecoveryTakesTheDestinationsAtOnce) {
    target.dir = {1, 0, 0};
    Cam().setCamPara(CameraParameter(30, 4, 0.001f, 6));
    Cam().OnQuickRecover(true, true);
    EXPECT_FLOAT_EQ(Cam().CurOffset(), 6);
    EXPECT_FLOAT_EQ(Cam().CurYawDeg(), 90);
    EXPECT_FLOAT_EQ(Cam().CurPitchDeg(), 15);
    EXPECT_FALSE(Cam().IsQuickRecover());
    // A quick one chases at 720 degrees per second instead, until both angles arrive.
    target.dir = {0, 0, 1};
    Walk({0, 0, 1});
    Cam().OnQuickRecover(false, false);
    Cam().Tick(100);
    EXPECT_NEAR(Cam().CurYawDeg(), 18, 1e-3);
    EXPECT_TRUE(Cam().IsQuickRecover());
}

TEST_F(GameCamCtrlTest, AWallBetweenTheLookPointAndTheCameraPullsTheCameraInFrontOfIt) {
    Cam().setCamPara(CameraParameter(0, 6, 0.001f, 6));
    Wall({0, 1.8f, -3.1f}, {10, 10, 0.2f});
    hub->Tick(16);
    EXPECT_NEAR(Cam().CurOffset(), 3, 1e-4);
    const Vector3 at = hub->GetMainCamTransform()->Position();
    EXPECT_NEAR(at.z, -3, 1e-4);
    EXPECT_NEAR(at.y, 1.8f, 1e-4);
}

}  // namespace
}  // namespace CamTest
