// The controller base's timed moves and angle helpers, and the fly, turntable, lock and login cameras.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "core/util/MathUtil.h"
#include "world/camera/CamHubFixture.h"
#include "world/camera/KSMsgType.h"

namespace CamTest {
namespace {

using Kestrel::FreeCamCtrl;
using Kestrel::HomeCamCtrl;
using Kestrel::KSMsgType;
using Kestrel::LoginCamCtrl;
using Kestrel::MathUtil;

// The tests here pick a controller, either by switching the hub to it or by asking the hub for its
// login camera, then feed it ticks or messages and read its position, direction or pitch straight
// back. Tick takes milliseconds, so small counts stand for exact shares of a move, such as 25 of
// 100 for a quarter. The parameterised suites check a rule on a table of inputs, the plain tests
// follow one camera through several steps in order. ExpectNear compares each axis on its own, so a
// failure shows which one is off.
void ExpectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

struct YawCase {
    float in;
    float out;
};

class ClipYawTest : public ::testing::TestWithParam<YawCase> {};

// The result lies in 0 to 360 with both ends possible. An angle over 360 loses turns until it is
// at most 360, so 725 gives 5 and 720 gives 360; a negative one gains turns until it is no longer
// negative, so -750 gives 330 and -360 gives 0.
TEST_P(ClipYawTest, IntoZeroTo360WithFullTurnsKeptAt360) {
    EXPECT_FLOAT_EQ(CameraCtrl::ClipYawDegree(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipYawTest,
                         ::testing::Values(YawCase{-30, 330}, YawCase{725, 5}, YawCase{360, 360},
                                           YawCase{720, 360}, YawCase{-360, 0}, YawCase{0, 0},
                                           YawCase{-750, 330}));

TEST(ClipYawTest, AnInfiniteAngleEndsInsteadOfTurningForever) {
    // Taking 360 from infinity leaves infinity, so repeated subtraction would never finish. The
    // expected answer is NaN, which equals nothing, not even itself, so it needs isnan and cannot
    // be a row of the table above.
    EXPECT_TRUE(std::isnan(CameraCtrl::ClipYawDegree(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(CameraCtrl::ClipYawDegree(-std::numeric_limits<float>::infinity())));
}

class CameraCtrlTest : public CamHubFixture {
protected:
    CameraCtrl& Fixed() {
        hub->SetCurCamCtrl(CtrlType::FIXED, false);
        return *hub->GetCurCameraCtrl();
    }
};

TEST_F(CameraCtrlTest, TimedMovesCountTheFirstTickAndReachTheirDestination) {
    CameraCtrl& c = Fixed();
    c.SetDestPos({8, 0, 0}, 100);
    c.SetDestDir(Vector3::Right(), 100);
    // A quarter of the period covers a quarter of the way: 8 * 25 / 100 = 2, counted from the
    // origin.
    c.Tick(25);
    ExpectNear(c.Pos, {2, 0, 0});
    const Vector3 halfway = c.Dir();
    // Both parts being positive shows a direction between forward and right, without tying the
    // test to one way of interpolating.
    EXPECT_GT(halfway.x, 0.1f);
    EXPECT_GT(halfway.z, 0.1f);
    c.Tick(75);
    ExpectNear(c.Pos, {8, 0, 0});
    ExpectNear(c.Dir(), Vector3::Right());
    // A move of no time arrives on the next tick, without dividing by its period.
    c.SetDestPos({0, 3, 0}, 0);
    c.Tick(0);
    ExpectNear(c.Pos, {0, 3, 0});
}

TEST_F(CameraCtrlTest, AFreeCameraTiltsNoFurtherThanStraightUp) {
    hub->SetCurCamCtrl(CtrlType::FREE, false);
    FreeCamCtrl& free = *hub->GetCurCtrlAsFree();
    // Starts near the limit, so that the drag reaches it; a negative y in the message raises the
    // pitch.
    free.mPitch = 80;
    // A tenth of the screen's height, upward.
    free.OnCamRotate(Msg(KSMsgType::MSG_CAM_ROTATE, 0, MathUtil::FloatToFix16(-108)));
    EXPECT_FLOAT_EQ(free.mPitch, 89);
}

struct PushCase {
    uint32_t bits;
    // Position after the push, which is also the distance moved because the camera starts at the
    // origin.
    Vector3 moved;
};

class FreePushTest : public CamHubFixture, public ::testing::WithParamInterface<PushCase> {};

// One frame of 1/60 s at 6 units per second moves 0.1; of two opposite bits the first wins.
TEST_P(FreePushTest, APushMovesOneFrameAlongTheCamerasOwnAxes) {
    // The push moves the camera while its message is handled, with no tick afterwards, so a frame
    // must already have run to give it a frame time.
    engine->Step();
    hub->SetCurCamCtrl(CtrlType::FREE, false);
    hub->ProcessMessage(Msg(KSMsgType::MSG_CAM_PUSH, static_cast<int32_t>(GetParam().bits)));
    ExpectNear(hub->GetCurCtrlAsFree()->Pos, GetParam().moved);
}

// Forward, left and up win over their opposites. Pushes on different axes add up at full length:
// down with right moves 0.1 on each, not a shortened diagonal.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreePushTest,
    ::testing::Values(PushCase{FreeCamCtrl::PUSH_FORWARD, {0, 0, 0.1f}},
                      PushCase{FreeCamCtrl::PUSH_FORWARD | FreeCamCtrl::PUSH_BACK, {0, 0, 0.1f}},
                      PushCase{FreeCamCtrl::PUSH_BACK, {0, 0, -0.1f}},
                      PushCase{FreeCamCtrl::PUSH_LEFT | FreeCamCtrl::PUSH_RIGHT, {-0.1f, 0, 0}},
                      PushCase{FreeCamCtrl::PUSH_RIGHT, {0.1f, 0, 0}},
                      PushCase{FreeCamCtrl::PUSH_UP | FreeCamCtrl::PUSH_DOWN, {0, 0.1f, 0}},
                      PushCase{FreeCamCtrl::PUSH_DOWN | FreeCamCtrl::PUSH_RIGHT, {0.1f, -0.1f, 0}}));

TEST_F(CameraCtrlTest, TheTurntableTiltsOnlyInItsThreeDimensionalState) {
    hub->SetCurCamCtrl(CtrlType::HOME, false);
    HomeCamCtrl& home = *hub->GetCurCtrlAsHome();
    const Kestrel::KSMsg up = Msg(KSMsgType::MSG_CAM_ROTATE, 0, MathUtil::FloatToFix16(-108));
    home.OnCamRotate(up);
    EXPECT_FLOAT_EQ(home.mPitch, 15);
    home.ChangeState();
    home.OnCamRotate(up);
    // The same drag that was ignored before the state change now adds 18 degrees: 15 + 18 = 33.
    EXPECT_FLOAT_EQ(home.mPitch, 33);
    // The direction is renewed within OnCamRotate, since no tick comes between.
    ExpectNear(home.Dir(), Engine::Quaternion::Euler(33, 0, 0) * Vector3::Forward());
}

struct LockCase {
    float off;  // how far the desired point is
    float moved;
};

class LockEaseTest : public CamHubFixture, public ::testing::WithParamInterface<LockCase> {};

// Beyond 3.6 units the lock camera snaps; nearer, it closes the share of the gap that the gap is of 3.6.
TEST_P(LockEaseTest, TheLockCameraEasesInProportionToTheGap) {
    hub->SetCurCamCtrl(CtrlType::LOCK, false);
    target.pos = {GetParam().off, 0, 0};
    hub->GetCurCameraCtrl()->Tick(16);
    EXPECT_NEAR(hub->GetCurCameraCtrl()->Pos.x, GetParam().moved, 1e-4);
}

// A gap of 1.8 is half of 3.6, so half of it is closed: 0.9. At exactly 3.6 the share is 1, so
// easing and snapping meet there without a jump.
INSTANTIATE_TEST_SUITE_P(Cases, LockEaseTest,
                         ::testing::Values(LockCase{10, 10}, LockCase{1.8f, 0.9f}, LockCase{3.6f, 3.6f}));

TEST_F(CameraCtrlTest, TheLockCameraLeadsTheTargetByOneTickOfItsVelocity) {
    hub->SetCurCamCtrl(CtrlType::LOCK, false);
    target.pos = {0, 0, 20};
    target.velocity = {0, 0, 5};
    // Far from where it was, so it snaps onto the desired point.
    hub->getLockViewAngleCamera()->mPos = {0, 2, -4};
    hub->GetCurCameraCtrl()->Tick(100);
    // The lead is 5 * 0.1 s = 0.5, so z is 20 + 0.5 - 4 = 16.5, and the height comes from the
    // offset alone.
    ExpectNear(hub->GetCurCameraCtrl()->Pos, {0, 2, 16.5f});
}

TEST_F(CameraCtrlTest, AWatchWithoutAPathMovesThereInHalfASecondThenHolds) {
    LoginCamCtrl& login = *hub->GetLoginCamCtrl();
    auto watch = std::make_shared<Kestrel::WatchParam>();
    watch->CamPos = {0, 0, 10};
    watch->CamDir = Vector3::Right();
    login.StartWatch(watch);
    // One millisecond short of the half second, so the move must still be running.
    login.Tick(499);
    EXPECT_EQ(login.WatchState(), LoginCamCtrl::WATCH_STATE::CHANGE_POS);
    login.Tick(1);
    EXPECT_EQ(login.WatchState(), LoginCamCtrl::WATCH_STATE::PLAY_ANIM);
    ExpectNear(login.Pos, {0, 0, 10});
    // With no path to play, PLAY_ANIM lasts only until the following tick.
    login.Tick(16);
    EXPECT_EQ(login.WatchState(), LoginCamCtrl::WATCH_STATE::FIXED);
    // Without a new watch, the old one stays current, held.
    login.StartWatch(nullptr);
    EXPECT_EQ(login.CurWatch(), watch.get());
    EXPECT_EQ(login.WatchState(), LoginCamCtrl::WATCH_STATE::FIXED);
}

}  // namespace
}  // namespace CamTest
