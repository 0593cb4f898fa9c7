// The audio system's per-frame fader over n known music pieces, all playing, 8 of them fading (half in,
// half out). Target: at most 20 µs per frame with 64 pieces; the cost grows with the number of pieces.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/SceneObject.h"
#include "support/Quiet.h"
#include "world/AudioSystem.h"

namespace {

constexpr int kFading = 8;

void BM_Fader(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine::HeadlessEngine engine(1.0f / 60.0f, EngineTest::Quiet());
    Zeph::AudioSystem audio;
    const auto clip =
        std::make_shared<Engine::AudioClip>("Audio/Music/piece.wav", std::vector<uint8_t>{}, 60.0, 1, 11025);
    for (int i = 0; i < n; ++i) {
        auto& source = engine.GetWorld().CreateObject("piece").AddComponent<Engine::AudioSource>();
        source.SetClip(clip);
        source.SetLoop(true);
        source.SetVolume(0.5f);
        source.Play();
        auto info = std::make_shared<Zeph::AudioInfo>();
        info->audioId = static_cast<uint32_t>(i);
        info->source = &source;
        info->status = Zeph::AudioStatus::Normal;
        // Rates too small to move a float volume, so the fading pieces fade for as long as the run lasts.
        if (i < kFading) {
            info->status = i % 2 ? Zeph::AudioStatus::Out : Zeph::AudioStatus::In;
            info->targetVolume = 1;
            info->rateIn = info->rateOut = 1e-9f;
        }
        audio.bgmDic.Add("Music\\piece" + std::to_string(i) + ".wav", std::move(info));
    }
    for (auto _ : state) audio.update(0.016f);
    int fading = 0;
    audio.bgmDic.ForEach([&](const std::string&, const std::shared_ptr<Zeph::AudioInfo>& info) {
        fading += info->status == Zeph::AudioStatus::In || info->status == Zeph::AudioStatus::Out;
    });
    if (fading != kFading) state.SkipWithError("the fading pieces stopped fading");
    state.SetComplexityN(n);
}
BENCHMARK(BM_Fader)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
