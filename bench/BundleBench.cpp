// Resolving and loading 1,000 small assets from 100 bundles synchronously: each bundle through the
// resource facade (path to bundle name, table lookups, the file opened, its main object read), the
// other nine assets of each by path through the engine, from the open bundle.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/BundlePack.h"
#include "data/bundles/AssetBundleSystem.h"
#include "data/bundles/ResourceMgr.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/FileSystem.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBundles = 100;
constexpr int kAssetsPerBundle = 10;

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
    std::string pattern = (fs::temp_directory_path() / "zeph-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return state.SkipWithError("no temporary folder");
    const fs::path root = pattern;
    std::string failure;
    const fs::path package = MakePackage(root, failure);
    if (!failure.empty()) return state.SkipWithError(failure.c_str());

    Engine::RuntimeOptions options;
    options.echoLog = false;
    options.paths.applicationData = package.string();
    options.paths.persistentData = (root / "persistent").string();
    {
        Engine::HeadlessEngine engine(1.0f / 60.0f, options);
        Engine::AssetManager& assets = engine.GetRuntime().GetAssets();
        Zeph::AssetBundleSystem system;
        system.Init(Engine::FileSystem::ReadBytes(package / "assets/AssetBundles/dep.all").value());
        int64_t loaded = 0;
        for (auto _ : state) {
            for (int b = 0; b < kBundles; ++b) {
                const auto info = Zeph::ResourceMgr::LoadSync(AssetPath(b, 0));
                loaded += info && info->mainObject();
                for (int a = 1; a < kAssetsPerBundle; ++a) loaded += assets.Load(AssetPath(b, a)) != nullptr;
            }
            state.PauseTiming();
            system.RemoveAll();
            assets.FreeUnused();
            state.ResumeTiming();
        }
        if (loaded != state.iterations() * kBundles * kAssetsPerBundle)
            state.SkipWithError("an asset did not load");
        state.SetItemsProcessed(loaded);
    }
    fs::remove_all(root);
}
BENCHMARK(BM_SyncLoadThousandAssetsFromHundredBundles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
