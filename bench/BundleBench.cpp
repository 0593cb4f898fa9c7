// Bundle loading:
// - 1,000 small assets from 100 bundles synchronously: each bundle through the resource facade (path to
//   bundle name, table lookups, the file opened, its main object read), the other nine assets of each by
//   path through the engine, from the open bundle; the allocations an asset costs are counted beside.
// - Chains of bundles, each depending on the next, loaded asynchronously as the game loop does: the
//   dependency file read, one request per chain, frames until every chain's handler has run. Each level
//   waits for the one below it, so a chain costs a round of frames per level. Ten times the chains and
//   one chain ten times as deep show how the time grows with the records, in width and in depth. The
//   allocations a record costs, and the heap it keeps while loaded, are counted beside the time: they
//   hold still where the machine's speed does not.
// - A frame with nothing to load, which the chains pay a round of per level.
// - The dependency file alone, in both forms, at three sizes.
// - Unloading: thousands of unused records of chains, unloaded by the checks of the game loop, twenty a
//   check; the cost must grow with the records in step.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "content/BundlePack.h"
#include "content/DepFileWriter.h"
#include "core/loop/Main.h"
#include "data/bundles/AssetBundleSystem.h"
#include "data/bundles/HashUtil.h"
#include "data/bundles/ResourceMgr.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/SceneObject.h"
#include "support/Quiet.h"
#include "support/ScratchFolder.h"

namespace {

// Every allocation of the process through operator new, and the bytes they hold, on any thread.
std::atomic<int64_t> allocations{0};
std::atomic<int64_t> liveBytes{0};

}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    allocations.fetch_add(1, std::memory_order_relaxed);
    liveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void operator delete(void* p) noexcept {
    if (!p) return;
    liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

namespace fs = std::filesystem;

constexpr int kBundles = 100;
constexpr int kAssetsPerBundle = 10;

// A fresh temporary folder; empty on failure.
Engine::RuntimeOptions Options(const fs::path& root) {
    Engine::RuntimeOptions options = EngineTest::Quiet();
    options.paths.applicationData = (root / "package").string();
    options.paths.persistentData = (root / "persistent").string();
    return options;
}

std::string AssetPath(int bundle, int asset) {
    return "Bench/B" + std::to_string(bundle) + "/A" + std::to_string(asset) + ".txt";
}

// Packs the bundles into a fresh package folder; empty on failure.
fs::path MakePackage(const fs::path& root, std::string& failure) {
    const fs::path assets = root / "content/AB";
    std::vector<ZephContent::BundlePlan> plans;
    for (int b = 0; b < kBundles; ++b) {
        ZephContent::BundlePlan plan;
        plan.path = AssetPath(b, 0);
        for (int a = 0; a < kAssetsPerBundle; ++a) {
            fs::create_directories((assets / AssetPath(b, a)).parent_path());
            std::ofstream(assets / AssetPath(b, a)) << "asset " << a << " of bundle " << b;
            if (a > 0) plan.assets.push_back(AssetPath(b, a));
        }
        plans.push_back(std::move(plan));
    }
    const auto problems = ZephContent::PackBundles(assets, plans, root / "package/assets/AssetBundles",
                                                   ZephContent::DepFileForm::Binary);
    if (!problems.empty()) failure = problems.front();
    return root / "package";
}

void BM_SyncLoadThousandAssetsFromHundredBundles(benchmark::State& state) {
    const Engine::ScratchFolder scratch;
    const fs::path root = scratch.Path();
    if (root.empty()) return state.SkipWithError(("no temporary folder from " + scratch.Pattern()).c_str());
    std::string failure;
    const fs::path package = MakePackage(root, failure);
    if (!failure.empty()) return state.SkipWithError(failure.c_str());
    {
        Engine::HeadlessEngine engine(1.0f / 60.0f, Options(root));
        Engine::AssetManager& assets = engine.GetRuntime().GetAssets();
        Zeph::AssetBundleSystem system;
        system.Init(Engine::FileSystem::ReadBytes(package / "assets/AssetBundles/dep.all").value());
        int64_t loaded = 0;
        int64_t allocated = 0;
        for (auto _ : state) {
            const int64_t allocationsBefore = allocations.load();
            for (int b = 0; b < kBundles; ++b) {
                const auto info = Zeph::ResourceMgr::LoadSync(AssetPath(b, 0));
                loaded += info && info->mainObject();
                for (int a = 1; a < kAssetsPerBundle; ++a) loaded += assets.Load(AssetPath(b, a)) != nullptr;
            }
            allocated += allocations.load() - allocationsBefore;
            state.PauseTiming();
            system.RemoveAll();
            assets.FreeUnused();
            state.ResumeTiming();
        }
        if (loaded != state.iterations() * kBundles * kAssetsPerBundle)
            state.SkipWithError("an asset did not load");
        state.SetItemsProcessed(loaded);
        state.counters["allocsPerAsset"] =
            static_cast<double>(allocated) / static_cast<double>(std::max<int64_t>(loaded, 1));
    }
}
BENCHMARK(BM_SyncLoadThousandAssetsFromHundredBundles)->Unit(benchmark::kMillisecond);

std::string ChainPath(int chain, int level) {
    return "Chains/C" + std::to_string(chain) + "/L" + std::to_string(level) + ".txt";
}

// Chains of `depth` bundles, each level depending on the next. The bundles are also copied into the
// cache folder, as after an earlier run, so loads open files and write none. Empty on success.
std::string MakeChainPackage(const fs::path& root, int chains, int depth) {
    const fs::path assets = root / "content";
    std::vector<ZephContent::BundlePlan> plans;
    for (int c = 0; c < chains; ++c) {
        for (int l = 0; l < depth; ++l) {
            ZephContent::BundlePlan plan;
            plan.path = ChainPath(c, l);
            if (l + 1 < depth) plan.dependencies.push_back(ChainPath(c, l + 1));
            fs::create_directories((assets / plan.path).parent_path());
            std::ofstream(assets / plan.path) << "level " << l << " of chain " << c;
            plans.push_back(std::move(plan));
        }
    }
    const fs::path bundles = root / "package/assets/AssetBundles";
    const auto problems = ZephContent::PackBundles(assets, plans, bundles, ZephContent::DepFileForm::Binary);
    if (!problems.empty()) return problems.front();
    const fs::path cache = root / "persistent/AssetBundles";
    fs::create_directories(cache);
    for (const auto& entry : fs::directory_iterator(bundles))
        if (entry.path().extension() == ".ab") fs::copy_file(entry.path(), cache / entry.path().filename());
    return {};
}

struct CpuTimes {
    double userMs;
    double kernelMs;
};

// This thread's processor time so far; the headless engine does its file work on the main thread.
CpuTimes ThreadCpuTimes() {
    struct rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return {ms(usage.ru_utime), ms(usage.ru_stime)};
}

// The timed part of one run: a request per chain, then frames until every handler has run. Out of line,
// so a profiler can be told to count this and nothing of the set-up. The frames it took.
[[gnu::noinline]] int64_t LoadChains(Engine::HeadlessEngine& engine, int chains, int depth, int64_t& loaded) {
    int done = 0;
    for (int c = 0; c < chains; ++c)
        Zeph::ResourceMgr::LoadAsync(ChainPath(c, 0), [&done, &loaded, depth](const auto& info) {
            ++done;
            loaded += info && info->bundle() && info->deps->size() == (depth > 1 ? 1u : 0u);
        });
    // Two frames a level: the read, then the completion that lets the next level in. Each frame starts
    // once the reads of the one before have ended, as the headless tests run.
    int64_t frames = 0;
    for (; done < chains && frames < 4 * depth + chains; ++frames) {
        engine.GetRuntime().GetWorkers().WaitIdle();
        engine.Step();
    }
    return frames;
}

void BM_AsyncLoadDependencyChains(benchmark::State& state) {
    const int chains = static_cast<int>(state.range(0));
    const int depth = static_cast<int>(state.range(1));
    const Engine::ScratchFolder scratch;
    const fs::path root = scratch.Path();
    if (root.empty()) return state.SkipWithError(("no temporary folder from " + scratch.Pattern()).c_str());
    if (const std::string failure = MakeChainPackage(root, chains, depth); !failure.empty())
        return state.SkipWithError(failure.c_str());
    const auto depFile = Engine::FileSystem::ReadBytes(root / "package/assets/AssetBundles/dep.all").value();
    {
        Engine::HeadlessEngine engine(1.0f / 60.0f, Options(root));
        engine.GetWorld().CreateObject("Main").AddComponent<Kestrel::Main>();
        auto* system = Kestrel::Game::Get()->addObject<Zeph::AssetBundleSystem>(
            std::make_unique<Zeph::AssetBundleSystem>(), false, true, false, false);
        int64_t loaded = 0;
        int64_t frames = 0;
        // The dependency file is read outside the timing: BM_ReadDependencyFile measures that read.
        system->Init(depFile);
        double userMs = 0;
        double kernelMs = 0;
        int64_t allocated = 0;
        int64_t kept = 0;
        for (auto _ : state) {
            const CpuTimes before = ThreadCpuTimes();
            const int64_t allocationsBefore = allocations.load();
            const int64_t bytesBefore = liveBytes.load();
            frames += LoadChains(engine, chains, depth, loaded);
            allocated += allocations.load() - allocationsBefore;
            kept += liveBytes.load() - bytesBefore;
            const CpuTimes after = ThreadCpuTimes();
            userMs += after.userMs - before.userMs;
            kernelMs += after.kernelMs - before.kernelMs;
            state.PauseTiming();
            system->RemoveAll();
            engine.GetRuntime().GetAssets().FreeUnused();
            system->Init(depFile);
            state.ResumeTiming();
        }
        if (loaded != state.iterations() * chains) state.SkipWithError("a chain did not load");
        state.SetItemsProcessed(state.iterations() * chains * depth);
        state.counters["records"] = chains * depth;
        state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
        // Much of a load is the kernel's: opening, looking at and reading each bundle file.
        state.counters["userMs"] = userMs / static_cast<double>(state.iterations());
        state.counters["kernelMs"] = kernelMs / static_cast<double>(state.iterations());
        const double recordsLoaded = static_cast<double>(state.iterations() * chains * depth);
        state.counters["allocsPerRecord"] = static_cast<double>(allocated) / recordsLoaded;
        state.counters["liveBytesPerRecord"] = static_cast<double>(kept) / recordsLoaded;
    }
}
// 10,000 records in chains 100 deep load in at most 100 ms.
BENCHMARK(BM_AsyncLoadDependencyChains)
    ->ArgNames({"chains", "depth"})
    ->Args({10, 100})
    ->Args({100, 100})
    ->Args({1, 1000})
    ->Args({1, 10000})
    ->Unit(benchmark::kMillisecond);

// The timed part of an unload run, out of line for a profiler as LoadChains is.
[[gnu::noinline]] void UnloadAll(Zeph::AssetBundleSystem& system, int records) {
    for (int check = 0; check < records / 20; ++check) system.UnloadUnusedBundle(false);
}

// Unused records of chains 100 deep, loaded at once outside the timing and old enough to go. The timing
// is the checks that unload them all, as the game loop runs one every five seconds: each check takes
// twenty, so a record's dependency goes in the pass after the record's own.
void BM_UnloadUnusedChains(benchmark::State& state) {
    constexpr int kDepth = 100;
    const int records = static_cast<int>(state.range(0));
    const int chains = records / kDepth;
    const Engine::ScratchFolder scratch;
    const fs::path root = scratch.Path();
    if (root.empty()) return state.SkipWithError(("no temporary folder from " + scratch.Pattern()).c_str());
    if (const std::string failure = MakeChainPackage(root, chains, kDepth); !failure.empty())
        return state.SkipWithError(failure.c_str());
    std::vector<std::string> names;
    for (int c = 0; c < chains; ++c)
        for (int l = 0; l < kDepth; ++l)
            names.push_back(Zeph::AssetBundlePathResolver::BundleNameOf(
                std::string(Zeph::ResourceMgr::RES_FOR_AB_PATH) + ChainPath(c, l)));
    {
        // Frames of a second: a record loaded at once is old enough to go once five have passed.
        Engine::HeadlessEngine engine(1.0f, Options(root));
        engine.Step(6);
        // Not registered with a game, so no check runs but the timed ones.
        Zeph::AssetBundleSystem system;
        system.Init(Engine::FileSystem::ReadBytes(root / "package/assets/AssetBundles/dep.all").value());
        const auto loaded = [&] {
            return std::count_if(names.begin(), names.end(), [&](const std::string& name) {
                return system.FindBundleInfo(name) != nullptr;
            });
        };
        for (auto _ : state) {
            state.PauseTiming();
            for (int c = 0; c < chains; ++c)
                system.LoadSync(std::string(Zeph::ResourceMgr::RES_FOR_AB_PATH) + ChainPath(c, 0));
            if (loaded() != records) return state.SkipWithError("a chain did not load");
            state.ResumeTiming();
            UnloadAll(system, records);
            state.PauseTiming();
            if (loaded() != 0) return state.SkipWithError("a record was left loaded");
            engine.GetRuntime().GetAssets().FreeUnused();
            state.ResumeTiming();
        }
        state.SetItemsProcessed(state.iterations() * records);
        state.SetComplexityN(records);
    }
}
BENCHMARK(BM_UnloadUnusedChains)
    ->ArgName("records")
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// What a frame of the chain loads costs on its own: the same engine and bundle system, nothing to load.
void BM_IdleFrame(benchmark::State& state) {
    const Engine::ScratchFolder scratch;
    const fs::path root = scratch.Path();
    if (root.empty()) return state.SkipWithError(("no temporary folder from " + scratch.Pattern()).c_str());
    Engine::HeadlessEngine engine(1.0f / 60.0f, Options(root));
    engine.GetWorld().CreateObject("Main").AddComponent<Kestrel::Main>();
    Kestrel::Game::Get()->addObject<Zeph::AssetBundleSystem>(std::make_unique<Zeph::AssetBundleSystem>(),
                                                             false, true, false, false);
    for (auto _ : state) {
        engine.GetRuntime().GetWorkers().WaitIdle();
        engine.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

constexpr int kDepFileChainDepth = 100;

void BM_ReadDependencyFile(benchmark::State& state) {
    const auto form = state.range(0) ? ZephContent::DepFileForm::Text : ZephContent::DepFileForm::Binary;
    const int count = static_cast<int>(state.range(1));
    std::vector<Zeph::AssetBundleData> records(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto& r = records[static_cast<size_t>(i)];
        r.debugName = ChainPath(i / kDepFileChainDepth, i % kDepFileChainDepth);
        r.fullName = Zeph::HashUtil::Get(r.debugName) + ".ab";
        r.shortName = Zeph::AssetBundlePathResolver::ShortNameOf(r.debugName);
        r.hash = "h";
        r.compositeType = Zeph::AssetBundleExportType::Asset;
        if (i > 0 && i % kDepFileChainDepth != 0)
            records[static_cast<size_t>(i - 1)].dependencies.push_back(r.fullName);
    }
    const auto bytes = ZephContent::WriteDepFile(records, form);
    for (auto _ : state) {
        state.PauseTiming();
        auto system = std::make_unique<Zeph::AssetBundleSystem>();
        state.ResumeTiming();
        system->Init(bytes);
        state.PauseTiming();
        if (system->depInfoReader()->infoMap.size() != records.size()) state.SkipWithError("records lost");
        system.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReadDependencyFile)
    ->ArgNames({"text", "records"})
    ->ArgsProduct({{0, 1}, {25000, 50000, 100000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
