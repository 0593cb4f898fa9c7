#pragma once
// The sample package for benchmarks that run the game on it: content/ compiled by the content tool's own
// code into a folder of the benchmark's.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/PackageBuild.h"
#include "content/SourceKinds.h"
#include "engine/runtime/Runtime.h"
#include "support/Quiet.h"

namespace BenchSupport {

// The repository's content folder, looked for from the working directory upwards; empty when not found.
inline std::filesystem::path FindContent() {
    for (std::filesystem::path at = std::filesystem::current_path(); !at.empty(); at = at.parent_path()) {
        if (std::filesystem::exists(at / "content" / "AB" / "bundles.json")) return at / "content";
        if (at == at.parent_path()) break;
    }
    return {};
}

// Builds the sample package into `package`. False when it cannot, with the benchmark stopped on the reason.
inline bool BuildSamplePackage(benchmark::State& state, const std::filesystem::path& package) {
    const std::filesystem::path content = FindContent();
    if (content.empty()) {
        state.SkipWithError("run from inside the repository: content/ was not found");
        return false;
    }
    const auto problems = ZephContent::BuildPackage(content, package, ZephContent::SourceKinds());
    if (!problems.empty()) {
        state.SkipWithError(problems.front().c_str());
        return false;
    }
    return true;
}

// Quiet options for a run of the package built into `root`/package, keeping its state in `root`/persistent.
inline Engine::RuntimeOptions SampleRunOptions(const std::filesystem::path& root) {
    Engine::RuntimeOptions options = EngineTest::Quiet();
    options.paths.applicationData = (root / "package").string();
    options.paths.persistentData = (root / "persistent").string();
    return options;
}

}  // namespace BenchSupport
