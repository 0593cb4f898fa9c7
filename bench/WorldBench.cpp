// Tearing a scene of n objects down on a scene change: n roots, n / 5 roots with four children each, and
// one root over all the others. The cost must grow with the number of objects, not with its square.

#include <benchmark/benchmark.h>

#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "engine/scene/SceneObject.h"

namespace {

struct Shape {
    int roots;
    int childrenPerRoot;
};

// The timed part is the replacement of the scene and the end of frame that frees its objects.
void BM_Teardown(benchmark::State& state, Shape (*shapeOf)(int)) {
    const int n = static_cast<int>(state.range(0));
    const Shape shape = shapeOf(n);
    Engine::HeadlessEngine engine(1.0f / 60.0f, EngineTest::Quiet());
    Engine::World& world = engine.GetWorld();
    for (auto _ : state) {
        state.PauseTiming();
        for (int r = 0; r < shape.roots; ++r) {
            Engine::Transform& root = world.CreateObject("r").GetTransform();
            for (int c = 0; c < shape.childrenPerRoot; ++c) world.CreateObject("c", &root);
        }
        state.ResumeTiming();
        world.ReplaceActiveScene("next");
        world.RunEndOfFrame();
    }
    if (world.ActiveScene().ObjectCount() != 0) state.SkipWithError("objects left behind");
    state.SetComplexityN(n);
    state.counters["objects"] = static_cast<double>(shape.roots) * (1 + shape.childrenPerRoot);
}

Shape Roots(int n) {
    return {n, 0};
}

Shape RootsWithFourChildren(int n) {
    return {n / 5, 4};
}

Shape OneWideRoot(int n) {
    return {1, n - 1};
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}
BENCHMARK_CAPTURE(BM_Teardown, roots, Roots)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Teardown, roots_with_children, RootsWithFourChildren)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Teardown, wide_tree, OneWideRoot)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
