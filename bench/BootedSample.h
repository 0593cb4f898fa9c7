#pragma once
// The game booted headless on the sample package, past its logo to the title, as the benchmarks of its
// screens start. Without a package or a boot, `booted` stays false and the benchmark is stopped with the
// reason.

#include <benchmark/benchmark.h>

#include <optional>

#include "BootReset.h"
#include "SamplePackage.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "support/BootPastLogo.h"
#include "support/ScratchFolder.h"

namespace BenchSupport {

struct BootedSample {
    explicit BootedSample(benchmark::State& state) {
        if (!BuildSamplePackage(state, scratch.Path() / "package")) return;
        ForgetEarlierBoot();
        engine.emplace(1.0f / 60.0f, SampleRunOptions(scratch.Path()));
        if (!EngineTest::BootPastLogo(*engine)) {
            state.SkipWithError("the sample package did not boot");
            return;
        }
        booted = true;
    }

    Engine::ScratchFolder scratch;
    std::optional<Engine::HeadlessEngine> engine;
    bool booted = false;
};

}  // namespace BenchSupport
