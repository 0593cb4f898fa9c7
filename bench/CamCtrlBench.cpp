// A frame of the camera layer: the hub's tick with its game camera current, and besides it n more game
// cameras following the same walking target, each running its obstruction casts through a street of 40
// walls. Target: at most 20 µs a frame with 50 controllers; the cost grows linearly with their number
// (25, 50, 100, 200).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/loop/Game.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "support/Quiet.h"
#include "world/camera/CamCtrlSystem.h"

namespace {

using Engine::Vector3;

struct Walker final : Kestrel::ICamTarget {
    Vector3 GetPos() override { return pos; }
    Vector3 GetDir() override { return {0, 0, 1}; }
    bool LockingFace() const override { return false; }
    bool IsMoving() override { return true; }
    float GetMoveSpeed() override { return 2; }
    Vector3 GetLastPos() override { return lastPos; }
    Vector3 GetVelocity() override { return {0, 0, 2}; }
    Vector3 pos;
    Vector3 lastPos;
};

void BM_CameraLayerTick(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine::HeadlessEngine engine(1.0f / 60, EngineTest::Quiet());
    Engine::World& world = engine.GetWorld();
    // Walls on both sides of the street and every few metres across its far side.
    for (int i = 0; i < 40; ++i) {
        Engine::SceneObject& wall = world.CreateObject("wall");
        wall.GetTransform().SetPosition({i % 2 ? -4.0f : 4.0f, 1.5f, static_cast<float>(i) * 2.5f});
        wall.AddComponent<Engine::BoxCollider>().SetSize({1, 3, 2});
    }
    world.GetPhysics().SyncTransforms();
    Kestrel::CamCtrlSystem hub;
    Walker walker;
    hub.setCamTarget(&walker);
    hub.SetCurCamCtrl(Kestrel::CameraCtrl::CTRL_TYPE::GAME, true);
    std::vector<std::unique_ptr<Kestrel::GameCamCtrl>> followers;
    for (int i = 0; i < n - 1; ++i) followers.push_back(std::make_unique<Kestrel::GameCamCtrl>());
    Engine::DebugLines& lines = engine.GetRuntime().GetDebugLines();

    for (auto _ : state) {
        walker.lastPos = walker.pos;
        walker.pos.z += 2.0f / 60;
        if (walker.pos.z > 100) walker.pos.z = 0;
        hub.Tick(16);
        for (auto& f : followers) f->Tick(16);
        // A frame's present forgets its debug lines; here nothing presents.
        lines.Clear();
    }
    state.SetItemsProcessed(state.iterations() * n);
    Kestrel::CamCtrlSystem::layerMask = -1;
}

BENCHMARK(BM_CameraLayerTick)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
