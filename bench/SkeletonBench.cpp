// One frame of n animated characters of 30 bones and 30 slots each: every skeleton advanced (tracks,
// pose, world transforms) and its quads appended into one list, the CPU side of drawing them.
// Target: 200 characters in at most 1 ms; the cost grows linearly with the characters.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "support/Quiet.h"

namespace {

using nlohmann::json;

constexpr int kBones = 30;

// A root with three limbs of up to ten bones, a picture on every bone, and a walk that turns every bone
// through five keys, moves the limbs' first bones and blinks one slot.
std::shared_ptr<Engine::SkeletonData> Character() {
    json rig;
    rig["bones"].push_back({{"name", "b0"}});
    for (int i = 1; i < kBones; ++i) {
        const int parent = i <= 3 ? 0 : i - 3;
        rig["bones"].push_back({{"name", "b" + std::to_string(i)}, {"parent", "b" + std::to_string(parent)},
                                {"x", 0.3}, {"y", 0.1}, {"rotation", 10 * (i % 3)}});
    }
    json regions = json::array();
    for (int i = 0; i < kBones; ++i) {
        const std::string name = "s" + std::to_string(i);
        rig["slots"].push_back({{"name", name}, {"bone", "b" + std::to_string(i)}, {"attachment", name}});
        rig["skins"]["default"][name][name] = {{"region", "r" + std::to_string(i % 8)}, {"x", 0.15}, {"width", 0.3}, {"height", 0.1}};
        rig["skins"]["default"][name][name + "_alt"] = {{"region", "r0"}};
    }
    for (int r = 0; r < 8; ++r) regions.push_back({{"name", "r" + std::to_string(r)}, {"x", r * 32}, {"y", 0}, {"width", 32}, {"height", 32}});
    rig["pages"].push_back({{"texture", "rig.png"}, {"regions", regions}});
    json& walk = rig["animations"]["walk"];
    for (int i = 0; i < kBones; ++i) {
        json keys = json::array();
        for (int k = 0; k < 5; ++k) keys.push_back({{"time", k * 0.25}, {"angle", (k % 2 ? 20 : -20) + i}});
        walk["bones"]["b" + std::to_string(i)]["rotate"] = keys;
        if (i <= 3)
            walk["bones"]["b" + std::to_string(i)]["translate"] = {{{"time", 0}, {"x", 0}, {"y", 0}}, {{"time", 0.5}, {"x", 0.1}, {"y", 0.05}}, {{"time", 1}, {"x", 0}, {"y", 0}}};
    }
    walk["slots"]["s5"]["attachment"] = {{{"time", 0}, {"name", "s5"}}, {{"time", 0.9}, {"name", "s5_alt"}}};
    walk["events"] = {{{"time", 0.5}, {"name", "step"}}};
    const auto page = std::make_shared<Engine::Texture>("rig.png", std::vector<uint8_t>{}, 256, 32);
    auto content = Engine::ReadSkeletonJson(rig.dump(), [&](const std::string&) { return page; });
    if (!content) return nullptr;
    return std::make_shared<Engine::SkeletonData>("rig.skel", std::move(content.value()));
}

void BM_SkeletonFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine::HeadlessEngine engine(1.0f / 60.0f, EngineTest::Quiet());
    const auto data = Character();
    if (!data) {
        state.SkipWithError("the bench rig was refused");
        return;
    }
    std::vector<Engine::SkeletonAnimation*> characters;
    for (int i = 0; i < n; ++i) {
        Engine::SceneObject& o = engine.GetWorld().CreateObject("character");
        o.GetTransform().SetLocalPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
        auto& animation = o.AddComponent<Engine::SkeletonAnimation>();
        animation.skeletonDataAsset = data;
        animation.animationName = "walk";
        animation.Initialize();
        // Characters out of step with each other, as on a street.
        animation.State()->GetCurrent(0)->trackTime = static_cast<float>(i) * 0.037f;
        characters.push_back(&animation);
    }
    std::vector<Engine::SkeletonQuad> quads;
    for (auto _ : state) {
        quads.clear();
        for (Engine::SkeletonAnimation* c : characters) {
            c->Advance(1.0f / 60.0f);
            c->GetRenderer().AppendQuads(quads);
        }
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = static_cast<double>(quads.size());
    state.SetComplexityN(n);
}
BENCHMARK(BM_SkeletonFrame)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
