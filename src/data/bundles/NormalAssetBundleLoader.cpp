#include "data/bundles/NormalAssetBundleLoader.h"

#include "data/bundles/AssetBundleInfo.h"
#include "data/bundles/AssetBundleSystem.h"
#include "diagnostics/KSLogger.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {

NormalAssetBundleLoader::NormalAssetBundleLoader(std::string name, AssetBundleSystem& system)
    : AssetBundleLoader(std::move(name), system),
      _assetBundleCachedFile(system.pathResolver.BundleCacheDir() + "/" + bundleName),
      _assetBundleSourceFile(system.pathResolver.GetBundleSourceFile(bundleName, true)),
      _assetBundleSourceFileCS(system.pathResolver.GetBundleSourceFile(bundleName, false)) {}

void NormalAssetBundleLoader::Start() {
    if (_hasError) {
        state = LoadState::State_Error;
        Error();
        return;
    }
    switch (state) {
        case LoadState::State_None:
            state = LoadState::State_Loading;
            LoadDepends();
            break;
        case LoadState::State_Loading:
            break;
        case LoadState::State_Error:
            Error();
            break;
        case LoadState::State_Complete:
            Complete();
            break;
    }
}

void NormalAssetBundleLoader::LoadDepends() {
    if (depLoaders.empty() && bundleData) {
        for (const std::string& dependency : bundleData->dependencies)
            depLoaders.push_back(bundleSystem.CreateLoader(dependency, nullptr, true));
        RefreshPrority();
    }
    if (!onDepComplete_) {
        onDepComplete_ = [weak = weak_from_this()](const std::shared_ptr<AssetBundleInfo>&) {
            if (auto self = weak.lock()) static_cast<NormalAssetBundleLoader&>(*self).OnDepComplete();
        };
    }
    std::vector<std::shared_ptr<AssetBundleLoader>> pending;
    for (const auto& dependency : depLoaders)
        if (!dependency->isComplete()) pending.push_back(dependency);
    // All are counted before any starts: one that reports inside its own Start must not let this
    // loader into the queue while others are still loading.
    _currentLoadingDepCount = static_cast<int>(pending.size());
    if (pending.empty()) {
        CheckDepComplete();
        return;
    }
    for (const auto& dependency : pending) dependency->onComplete.push_back(onDepComplete_);
    for (const auto& dependency : pending) dependency->Start();
}

void NormalAssetBundleLoader::OnDepComplete() {
    --_currentLoadingDepCount;
    CheckDepComplete();
}

void NormalAssetBundleLoader::CheckDepComplete() {
    if (_currentLoadingDepCount == 0) bundleSystem.Enqueue(shared_from_this());
}

void NormalAssetBundleLoader::LoadBundle() {
    const bool started = Engine::FileSystem::FileExists(_assetBundleCachedFile)
                             ? routine_.Start(LoadFromCachedFile())
                             : routine_.Start(LoadFromPackage());
    if (!started) Error();
}

Engine::Routine NormalAssetBundleLoader::LoadFromCachedFile() {
    if (state == LoadState::State_Error) co_return;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    const auto request = Engine::AssetBundle::OpenAsync(_assetBundleCachedFile, runtime.GetAssets(),
                                                        runtime.GetWorkers(), runtime.GetMainQueue());
    co_await request;
    _bundle = request->Bundle();
    if (!_bundle) {
        DropCachedFile(request->ErrorText());
        co_await LoadFromPackage();
        co_return;
    }
    Complete();
}

void NormalAssetBundleLoader::DropCachedFile(const std::string& reason) const {
    Engine::Log::Warning("Bundle cache copy " + _assetBundleCachedFile + " cannot be opened (" + reason +
                         "); reading the package");
    if (auto deleted = Engine::FileSystem::DeleteFile(_assetBundleCachedFile); !deleted)
        Engine::Log::Warning(deleted.error());
}

Engine::Routine NormalAssetBundleLoader::LoadFromPackage() {
    if (state == LoadState::State_Error) co_return;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    const auto request =
        runtime.GetUrls().ReadAsync(_assetBundleSourceFile, runtime.GetWorkers(), runtime.GetMainQueue());
    co_await request;
    if (!request->ErrorText().empty()) {
        Error();
        co_return;
    }
    // Replaced whole, since a cut-short copy would be preferred to the package from then on, and on a
    // worker, since that flushes to disk. Until the copy is in place, loads read the package again.
    runtime.GetWorkers().Submit([file = _assetBundleCachedFile, bytes = request->bytes] {
        if (auto written = Engine::FileSystem::ReplaceAtomically(file, bytes); !written)
            Engine::Log::Warning(written.error());
    });
    auto opened = Engine::AssetBundle::OpenMemory(std::move(request->bytes), bundleName, runtime.GetAssets());
    if (opened)
        _bundle = std::move(opened).value();
    else
        Kestrel::KSLogger::LogError("LoadFromPackage " + _assetBundleSourceFile + " Error!!!");
    Complete();
}

std::shared_ptr<AssetBundleInfo> NormalAssetBundleLoader::LoadBundleSync() {
    // Already loaded under another name, or a dependency cycle that came back here.
    if (bundleInfo || loadingSync_) return bundleInfo;
    std::vector<std::shared_ptr<AssetBundleInfo>> dependencies;
    loadingSync_ = true;
    if (bundleData)
        for (const std::string& dependency : bundleData->dependencies)
            if (auto record = bundleSystem.LoadABSync(dependency)) dependencies.push_back(std::move(record));
    loadingSync_ = false;
    if (state == LoadState::State_Error) return bundleInfo;
    Engine::AssetManager& assets = Engine::Runtime::Get().GetAssets();
    const bool cached = Engine::FileSystem::FileExists(_assetBundleCachedFile);
    auto opened =
        Engine::AssetBundle::Open(cached ? _assetBundleCachedFile : _assetBundleSourceFileCS, assets);
    if (!opened && cached) {
        DropCachedFile(opened.error());
        opened = Engine::AssetBundle::Open(_assetBundleSourceFileCS, assets);
    }
    if (opened)
        _bundle = std::move(opened).value();
    else
        Kestrel::KSLogger::LogError(opened.error());
    Finish(dependencies);
    return bundleInfo;
}

void NormalAssetBundleLoader::Complete() {
    std::vector<std::shared_ptr<AssetBundleInfo>> dependencies;
    for (const auto& dependency : depLoaders)
        if (dependency->bundleInfo) dependencies.push_back(dependency->bundleInfo);
    Finish(dependencies);
}

void NormalAssetBundleLoader::Finish(const std::vector<std::shared_ptr<AssetBundleInfo>>& dependencies) {
    if (!bundleInfo) {
        state = LoadState::State_Complete;
        bundleInfo = bundleSystem.CreateBundleInfo(*this, std::move(_bundle));
        bundleInfo->isReady(true);
        bundleInfo->onUnloaded = [weak = weak_from_this()](AssetBundleInfo&) {
            if (auto self = weak.lock()) static_cast<NormalAssetBundleLoader&>(*self).OnBundleUnload();
        };
        for (const auto& dependency : dependencies) bundleInfo->AddDependency(dependency);
    }
    _bundle.reset();
    AssetBundleLoader::Complete();
}

void NormalAssetBundleLoader::Error() {
    _hasError = true;
    state = LoadState::State_Error;
    bundleInfo.reset();
    AssetBundleLoader::Error();
}

void NormalAssetBundleLoader::OnBundleUnload() {
    bundleInfo.reset();
    state = LoadState::State_None;
    prority(0);
}

}  // namespace Zeph
