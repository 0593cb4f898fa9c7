// The content tool compiling the whole of content/ into a fresh packaged folder, through the tool's own
// entry: tables, story files, movies, fonts and every bundle with the dependency file. Each iteration
// builds into a folder of its own that does not exist yet, as a clean build does; the budget is 5 s.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "SamplePackage.h"
#include "content/PackageBuild.h"
#include "content/SourceKinds.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

void BM_BuildWholePackage(benchmark::State& state) {
    const fs::path content = BenchSupport::FindContent();
    if (content.empty()) {
        state.SkipWithError("run from inside the repository: content/ was not found");
        return;
    }
    const auto kinds = ZephContent::SourceKinds();
    Engine::ScratchFolder scratch;
    int build = 0;
    for (auto _ : state) {
        const auto problems = ZephContent::BuildPackage(content, scratch.Path() / std::to_string(++build), kinds);
        if (!problems.empty()) {
            state.SkipWithError(problems.front().c_str());
            return;
        }
    }
}
BENCHMARK(BM_BuildWholePackage)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
