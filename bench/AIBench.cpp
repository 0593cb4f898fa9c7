// A frame of ambient roles: half follow a leader far off (a policy thinking, the follow step and the
// walking state every frame), half are cats, which stroll and sit once and then stand static for good, as
// the game's cats do, their policies still ticking. At 60 frames a second the policies think on one frame
// in thirty; with 0.6 s frames every policy thinks on every frame. The cost must grow with the number of
// roles: 0.5 ms at 500.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/SceneObject.h"
#include "support/Quiet.h"
#include "support/ScratchFolder.h"
#include "world/ai/CatAIPolicy.h"
#include "world/ai/OskarnAIPolicy.h"
#include "world/characters/RoleCharacter.h"

namespace {

using namespace Zeph;

constexpr int32_t kCat = 11;

RoleCharacter& MakeRole(Engine::World& world, int32_t id, float x) {
    Engine::SceneObject& object = world.CreateObject(std::to_string(id));
    object.SetActive(false);
    auto& role = object.AddComponent<RoleCharacter>();
    role.characterId = id;
    role.hasModel = false;  // the cost measured is the AI's and the movement's, not drawing
    object.GetTransform().SetPosition({x, 0, 0});
    object.SetActive(true);
    return role;
}

void BM_AIFrame(benchmark::State& state, float frameTime) {
    const int count = static_cast<int>(state.range(0));
    // The roles' first frames open the saves: they live in a folder of the benchmark's own.
    const Engine::ScratchFolder scratch;
    Engine::RuntimeOptions options = EngineTest::Quiet();
    options.paths.applicationData = (scratch.Path() / "package").string();
    options.paths.persistentData = (scratch.Path() / "persistent").string();
    Engine::HeadlessEngine engine(frameTime, options);
    Engine::World& world = engine.GetWorld();
    RoleCharacter& leader = MakeRole(world, 3, 1e6f);
    engine.Step();
    for (int i = 0; i < count; ++i) {
        const bool follows = i % 2 == 0;
        RoleCharacter& role = MakeRole(world, follows ? 2 : kCat, static_cast<float>(i % 20));
        engine.Step();  // its first frame: idle, and no policy of its own
        if (follows) {
            role.aiPolicy = std::make_unique<OskarnAIPolicy>(role);
            role.aiPolicy->OnStart();
            role.followRole = &leader;
        } else {
            role.aiPolicy = std::make_unique<CatAIPolicy>(role);
            role.aiPolicy->OnStart();
            role.SetAI(EAIState::移动);
        }
    }
    engine.Step(2);  // the followers' first thoughts and steps
    for (auto _ : state) engine.Step();
    // What the measured frames were made of at the end.
    int walking = 0, following = 0;
    for (RoleCharacter* role : world.FindObjectsOfType<RoleCharacter>()) {
        walking += role->IsMoving();
        following += role->aiState == EAIState::跟随;
    }
    state.counters["walking"] = walking;
    state.counters["following"] = following;
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}

void Counts(benchmark::internal::Benchmark* b) {
    b->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}
BENCHMARK_CAPTURE(BM_AIFrame, frame_60hz, 1.0f / 60)->Apply(Counts);
BENCHMARK_CAPTURE(BM_AIFrame, think_every_frame, 0.6f)->Apply(Counts);

}  // namespace

BENCHMARK_MAIN();
