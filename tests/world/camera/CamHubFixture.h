#pragma once
// A headless engine with a game object and the camera hub registered in its loop, following a target
// whose pose and motion the test sets. Frames of 1/60 s on a 1920 x 1080 screen.

#include <gtest/gtest.h>

#include <memory>

#include "core/loop/Game.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "support/ConsoleCapture.h"
#include "world/camera/CamCtrlSystem.h"

namespace CamTest {

using Engine::Vector3;
using Kestrel::CamCtrlSystem;
using Kestrel::CameraCtrl;
using CtrlType = Kestrel::CameraCtrl::CTRL_TYPE;

struct TestTarget final : Kestrel::ICamTarget {
    Vector3 GetPos() override { return pos; }
    Vector3 GetDir() override { return dir; }
    bool LockingFace() const override { return lockingFace; }
    bool IsMoving() override { return moving; }
    float GetMoveSpeed() override { return 1.0f; }
    Vector3 GetLastPos() override { return lastPos; }
    Vector3 GetVelocity() override { return velocity; }

    Vector3 pos;
    Vector3 dir = Vector3::Forward();
    bool lockingFace = false;
    bool moving = false;
    Vector3 lastPos;
    Vector3 velocity;
};

class CamHubFixture : public ::testing::Test {
protected:
    CamHubFixture() {
        hub = game.addObject<CamCtrlSystem>(std::make_unique<CamCtrlSystem>(), false, false, false, false);
        hub->setCamTarget(&target);
    }
    ~CamHubFixture() override { CamCtrlSystem::layerMask = -1; }

    // A solid box of the given size centred at a point.
    Engine::SceneObject& Wall(Vector3 at, Vector3 size, const char* tag = "") {
        Engine::SceneObject& o = engine->GetWorld().CreateObject("wall");
        o.SetTag(tag);
        o.GetTransform().SetPosition(at);
        o.AddComponent<Engine::BoxCollider>().SetSize(size);
        // Casts see moved and resized colliders after the next physics step, or at once when told.
        engine->GetWorld().GetPhysics().SyncTransforms();
        return o;
    }
    static Kestrel::KSMsg Msg(int32_t id, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0) {
        Kestrel::KSMsg m;
        m.id = id;
        m.param1 = p1;
        m.param2 = p2;
        m.param3 = p3;
        return m;
    }

    EngineTest::GameEngine engine;
    Kestrel::Game game;
    TestTarget target;
    CamCtrlSystem* hub = nullptr;
};

}  // namespace CamTest
