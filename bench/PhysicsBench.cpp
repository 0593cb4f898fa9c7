// Physics on a map of n colliders (a tenth of them triggers) spread at a steady density over a strip that
// widens with n, as maps are laid out. A step in which a tenth of the colliders move must tell its
// contacts within 0.5 ms at 2000 colliders; a ray cast must take at most 5 µs. Neither may grow with the
// square of the colliders.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "support/Quiet.h"

namespace {

using Engine::Vector3;

class ContactCount : public Engine::Component {
public:
    explicit ContactCount(int64_t& count) : count_(count) {}
    void OnTriggerEnter(Engine::Collider&) override { ++count_; }
    void OnTriggerExit(Engine::Collider&) override { ++count_; }

private:
    int64_t& count_;
};

struct Map {
    static constexpr float kHeight = 20.0f;
    static constexpr float kDepth = 10.0f;

    explicit Map(int n) : width(static_cast<float>(n) / 10.0f) {
        std::uniform_real_distribution<float> x(0, width), y(0, kHeight), z(-kDepth / 2, kDepth / 2),
            size(0.5f, 2.0f);
        Engine::World& world = engine.GetWorld();
        for (int i = 0; i < n; ++i) {
            Engine::SceneObject& o = world.CreateObject("c");
            o.GetTransform().SetPosition({x(random), y(random), z(random)});
            auto& box = o.AddComponent<Engine::BoxCollider>();
            box.SetSize({size(random), size(random), size(random)});
            box.SetIsTrigger(i % 10 == 0);
            o.AddComponent<ContactCount>(events);
            if (i % 10 == 1) movers.push_back(&o.GetTransform());
        }
        physics().Step();
    }
    Engine::Physics& physics() { return engine.GetWorld().GetPhysics(); }

    Engine::HeadlessEngine engine{1.0f / 60.0f, EngineTest::Quiet()};
    std::mt19937 random{5};
    float width;
    std::vector<Engine::Transform*> movers;
    int64_t events = 0;
};

// Walkers pace back and forth along x, a walking pace's worth per step.
void BM_StepWithMovers(benchmark::State& state) {
    Map map(static_cast<int>(state.range(0)));
    int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const float pace = (steps++ / 50) % 2 == 0 ? 0.05f : -0.05f;
        for (Engine::Transform* t : map.movers) t->Translate({pace, 0, 0}, true);
        state.ResumeTiming();
        map.physics().Step();
    }
    state.SetComplexityN(state.range(0));
    state.counters["movers"] = static_cast<double>(map.movers.size());
    state.counters["events/step"] = static_cast<double>(map.events) / static_cast<double>(steps);
}

// A pointer's ray: from in front of the map straight into it.
void BM_RaycastFromCamera(benchmark::State& state) {
    Map map(static_cast<int>(state.range(0)));
    std::uniform_real_distribution<float> x(0, map.width), y(0, Map::kHeight);
    std::vector<Engine::Ray> rays;
    for (int i = 0; i < 1024; ++i)
        rays.emplace_back(Vector3(x(map.random), y(map.random), -20), Vector3::Forward());
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const auto hit = map.physics().Raycast(rays[i++ % rays.size()], 1000.0f);
        hits += hit.has_value();
        benchmark::DoNotOptimize(hit);
    }
    state.SetComplexityN(state.range(0));
    state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(i);
}

// A line cast across the map, as the camera's view checks make: 50 units in a random direction, or to
// the first hit.
void BM_RaycastAcross(benchmark::State& state) {
    Map map(static_cast<int>(state.range(0)));
    std::uniform_real_distribution<float> x(0, map.width), y(0, Map::kHeight), turn(-1, 1);
    std::vector<Engine::Ray> rays;
    for (int i = 0; i < 1024; ++i)
        rays.emplace_back(Vector3(x(map.random), y(map.random), 0),
                          Vector3(turn(map.random), turn(map.random), turn(map.random)));
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(map.physics().Raycast(rays[i++ % rays.size()], 50.0f));
    state.SetComplexityN(state.range(0));
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
}
// A step reads every collider's placement: linear. A ray meets only its neighbourhood: constant.
BENCHMARK(BM_StepWithMovers)->Apply(Sizes)->Complexity(benchmark::oN);
BENCHMARK(BM_RaycastFromCamera)->Apply(Sizes)->Complexity(benchmark::o1);
BENCHMARK(BM_RaycastAcross)->Apply(Sizes)->Complexity(benchmark::o1);

}  // namespace

BENCHMARK_MAIN();
