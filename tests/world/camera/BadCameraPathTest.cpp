// Camera paths a package cannot give, played through the animation camera's queue: each is logged with
// its reason, the camera does not move while the queue runs, and the game camera takes over once it is
// spent.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/bundles/BundleFixture.h"
#include "world/camera/AnimCamCtrl.h"
#include "world/camera/CamCtrlSystem.h"
#include "world/camera/KSCamera.h"
#include "world/camera/KSObjectAnimation.h"

namespace CamTest {
namespace {

using CtrlType = Kestrel::CameraCtrl::CTRL_TYPE;
using Engine::Vector3;

struct BadPath {
    const char* path;
    const char* text;
    const char* why;
};

const BadPath kBadPaths[] = {
    {"Camera/NoPoints.anim", R"({"keys": []})", "the path has no keys"},
    {"Camera/NotANumber.anim", R"({"keys": [{"time": 0}, {"time": 1, "position": [0, 1e39, 0]}]})",
     "a key is not a number"},
};

class BadCameraPathTest : public BundleTest::BundleFixture {
protected:
    ~BadCameraPathTest() override {
        Kestrel::KSObjectAnimation::Destroy();
        Kestrel::CamCtrlSystem::layerMask = -1;
    }
    bool LoggedWhy(const BadPath& bad) const {
        const std::string tail = std::string(bad.path) + " could not be read: " + bad.why;
        return std::any_of(log.begin(), log.end(), [&](const Engine::LogEntry& e) {
            return e.type == Engine::LogType::Error && e.text.ends_with(tail);
        });
    }
};

TEST_F(BadCameraPathTest, EachBadPathIsLoggedAndTheCameraStaysWhereItIs) {
    std::vector<BundleTest::Source> sources;
    std::vector<std::string> queue;
    for (const BadPath& bad : kBadPaths) {
        sources.push_back({bad.path, bad.text});
        queue.push_back(bad.path);
    }
    Pack(sources);
    Boot();
    auto* hub = Kestrel::Game::Get()->addObject<Kestrel::CamCtrlSystem>(
        std::make_unique<Kestrel::CamCtrlSystem>(), false, false, false, false);
    Engine::Transform& rig = hub->GetCamera()->CameraMain()->GetTransform();
    const Vector3 stood{3, 4, 5};
    rig.SetPosition(stood);

    hub->GetAnimCamCtrl()->PlayCamAnimation(&queue, nullptr, true, false, false);
    hub->SetCurCamCtrl(CtrlType::ANIM, false);
    // Until the spent queue hands over to the game camera, which then places the camera its own way.
    int frames = 0;
    for (; frames < 10 && hub->GetCurCameraCtrl()->CtrlType() == CtrlType::ANIM; ++frames) {
        hub->update(1.0f / 60);
        Frames();
        EXPECT_NEAR((rig.Position() - stood).Magnitude(), 0, 1e-5) << "frame " << frames;
    }
    EXPECT_EQ(hub->GetCurCameraCtrl()->CtrlType(), CtrlType::GAME);
    EXPECT_GE(frames, 2) << "each path had its tick";
    for (const BadPath& bad : kBadPaths) EXPECT_TRUE(LoggedWhy(bad)) << bad.path;
    EXPECT_TRUE(Kestrel::KSObjectAnimation::PlayList().empty()) << "nothing was played";
}

}  // namespace
}  // namespace CamTest
