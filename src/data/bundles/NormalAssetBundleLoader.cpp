#include "data/bundles/NormalAssetBundleLoader.h"

#include <algorithm>

#include "data/bundles/AssetBundleInfo.h"
#include "data/bundles/AssetBundleSystem.h"
#include "diagnostics/KSLogger.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {

namespace {

// Bundle names are plain file names; one that would lead out of the cache folder gets no cache copy and
// is read from the package, whose reader refuses it.
std::string CachedFileOf(const std::string& cacheDir, const std::string& name) {
    // Two finds, each one scan; a find of either character would look up the pair at every character.
    const bool plain = !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
                       name.find('\\') == std::string::npos;
    if (!plain) return {};
    std::string file;
    file.reserve(cacheDir.size() + 1 + name.size());
    file.append(cacheDir).append(1, '/').append(name);
    return file;
}

}  // namespace

NormalAssetBundleLoader::NormalAssetBundleLoader(std::shared_ptr<AssetBundleData> record,
                                                 AssetBundleSystem& system)
    : AssetBundleLoader(std::move(record), system) {}

std::string NormalAssetBundleLoader::CachedFile() const {
    return CachedFileOf(bundleSystem.pathResolver.BundleCacheDir(), bundleName);
}

std::string NormalAssetBundleLoader::SourceUrl() const {
    return bundleSystem.pathResolver.GetBundleSourceFile(bundleName, true);
}

std::string NormalAssetBundleLoader::SourcePath() const {
    return bundleSystem.pathResolver.GetBundleSourceFile(bundleName, false);
}

void NormalAssetBundleLoader::Start() {
    if (!BeginStart()) return;
    // Each dependency is started, and its own dependencies walked, before the next one, as a recursive
    // start would.
    Walk walk;
    LoadDepends(walk);
    while (!walk.steps.empty()) {
        WalkStep& step = walk.steps.back();
        // On top of the stack, the loader's stretch of the list runs to its end.
        if (step.next == walk.waiting.size()) {
            walk.CutFrom(walk.steps.size() - 1);
            continue;
        }
        const auto dependency = walk.waiting[step.next++];
        const auto normal = std::dynamic_pointer_cast<NormalAssetBundleLoader>(dependency);
        if (!normal)
            dependency->Start();
        else if (normal->walk_ == &walk)
            FailCycle(walk, *normal);
        else if (normal->BeginStart())
            normal->LoadDepends(walk);
    }
}

bool NormalAssetBundleLoader::BeginStart() {
    if (_hasError) {
        state = LoadState::State_Error;
        Error();
        return false;
    }
    switch (state) {
        case LoadState::State_None:
            state = LoadState::State_Loading;
            return true;
        case LoadState::State_Loading:
            return false;
        case LoadState::State_Error:
            Error();
            return false;
        case LoadState::State_Complete:
            Complete();
            return false;
    }
    return false;
}

void NormalAssetBundleLoader::LoadDepends(Walk& walk) {
    if (depLoaders.empty()) {
        depLoaders.reserve(bundleData->dependencies.size());
        for (const std::string& dependency : bundleData->dependencies)
            depLoaders.push_back(bundleSystem.CreateLoader(dependency, nullptr, true));
        RefreshPrority();
    }
    const size_t from = walk.waiting.size();
    for (const auto& dependency : depLoaders)
        if (!dependency->isComplete()) walk.waiting.push_back(dependency);
    // All are counted before any starts: one that reports inside its own Start must not let this
    // loader into the queue while others are still loading.
    _currentLoadingDepCount = static_cast<int>(walk.waiting.size() - from);
    if (_currentLoadingDepCount == 0) {
        CheckDepComplete();
        return;
    }
    auto self = std::static_pointer_cast<NormalAssetBundleLoader>(shared_from_this());
    for (size_t i = from; i < walk.waiting.size(); ++i)
        walk.waiting[i]->onComplete.push_back(LoadAssetCompleteHandler::Waiting(self));
    walk_ = &walk;
    walk.Push(std::move(self), from);
}

void NormalAssetBundleLoader::Walk::Push(std::shared_ptr<NormalAssetBundleLoader> loader,
                                         size_t waitingFrom) {
    steps.push_back({std::move(loader), waitingFrom, loaded.size(), waitingFrom});
}

void NormalAssetBundleLoader::Walk::CutFrom(size_t from) {
    for (size_t i = from; i < steps.size(); ++i) steps[i].loader->walk_ = nullptr;
    waiting.resize(steps[from].waitingFrom);
    loaded.resize(steps[from].loadedFrom);
    steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(from), steps.end());
}

void NormalAssetBundleLoader::FailCycle(Walk& walk, const NormalAssetBundleLoader& first) {
    // Searched from the top, so finding the cycle costs no more than leaving it.
    const auto found = std::find_if(walk.steps.rbegin(), walk.steps.rend(),
                                    [&first](const WalkStep& s) { return s.loader.get() == &first; });
    const size_t from = static_cast<size_t>(std::prev(found.base()) - walk.steps.begin());
    std::vector<std::shared_ptr<NormalAssetBundleLoader>> members;
    std::string ring;
    for (size_t i = from; i < walk.steps.size(); ++i) {
        ring += walk.steps[i].loader->bundleName + " -> ";
        members.push_back(walk.steps[i].loader);
    }
    walk.CutFrom(from);
    Engine::Log::Error("Bundle dependency cycle " + ring + first.bundleName +
                       ": none of these bundles can load");
    for (const auto& member : members) member->Error();
}

void NormalAssetBundleLoader::OnDepComplete() {
    --_currentLoadingDepCount;
    CheckDepComplete();
}

void NormalAssetBundleLoader::CheckDepComplete() {
    if (_currentLoadingDepCount == 0) bundleSystem.Enqueue(shared_from_this());
}

void NormalAssetBundleLoader::LoadBundle() {
    if (!routine_.Start(LoadFromCachedFile())) Error();
}

Engine::Routine NormalAssetBundleLoader::LoadFromCachedFile() {
    if (state == LoadState::State_Error) co_return;
    std::string cachedFile = CachedFile();
    // A name that is no plain file name has no cache copy.
    if (cachedFile.empty()) {
        co_await LoadFromPackage();
        co_return;
    }
    Engine::Runtime& runtime = Engine::Runtime::Get();
    // Without a cache copy the same worker reads the package in its place: a load from the package takes
    // no more frames than one from the cache, and finding the copy missing costs no look of its own. The
    // package's URL is made there, from the record the loader shares, as only a missing copy needs it.
    const auto request = Engine::AssetBundle::OpenIfPresentAsync(
        std::move(cachedFile), bundleSystem.pathResolver.BundleCacheFolder(), runtime.GetAssets(),
        runtime.GetWorkers(), runtime.GetMainQueue(), [&runtime, record = bundleData] {
            return runtime.GetUrls().Read(AssetBundlePathResolver::PackagedBundleUrl(record->fullName));
        });
    co_await request;
    if (request->Bundle()) {
        TakeBundle(request->Bundle(), {});
        Complete();
    } else if (request->FileMissing()) {
        TakePackaged(SourceUrl(), std::move(request->StandIn()));
    } else {
        DropCachedFile(request->ErrorText());
        co_await LoadFromPackage();
    }
}

void NormalAssetBundleLoader::DropCachedFile(const std::string& reason) const {
    const std::string cachedFile = CachedFile();
    Engine::Log::Warning("Bundle cache copy " + cachedFile + " cannot be opened (" + reason +
                         "); reading the package");
    if (auto deleted = Engine::FileSystem::DeleteFile(cachedFile); !deleted)
        Engine::Log::Warning(deleted.error());
}

void NormalAssetBundleLoader::TakeBundle(std::shared_ptr<Engine::AssetBundle> bundle,
                                         std::string_view source) {
    // Opens like any other, but every load from it would fail one by one without saying why.
    if (bundle->GetAllAssetNames().empty())
        Engine::Log::Warning("Bundle " + bundleName + " (" +
                             (source.empty() ? CachedFile() : std::string(source)) + ") holds no assets");
    _bundle = std::move(bundle);
}

Engine::Routine NormalAssetBundleLoader::LoadFromPackage() {
    if (state == LoadState::State_Error) co_return;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    const std::string url = SourceUrl();
    const auto request = runtime.GetUrls().ReadAsync(url, runtime.GetWorkers(), runtime.GetMainQueue());
    co_await request;
    if (!request->ErrorText().empty()) {
        Error();
        co_return;
    }
    TakePackaged(url, std::move(request->bytes));
}

void NormalAssetBundleLoader::TakePackaged(const std::string& url,
                                           Engine::Result<std::vector<uint8_t>> bytes) {
    if (!bytes) {
        Error();
        return;
    }
    Engine::Runtime& runtime = Engine::Runtime::Get();
    // Replaced whole, since a cut-short copy would be preferred to the package from then on, and on a
    // worker, since that flushes to disk. Until the copy is in place, loads read the package again.
    if (std::string cachedFile = CachedFile(); !cachedFile.empty())
        runtime.GetWorkers().Submit([file = std::move(cachedFile), copy = bytes.value()] {
            if (auto written = Engine::FileSystem::ReplaceAtomically(file, copy); !written)
                Engine::Log::Warning(written.error());
        });
    auto opened = Engine::AssetBundle::OpenMemory(std::move(bytes).value(), bundleName, runtime.GetAssets());
    if (opened) {
        TakeBundle(std::move(opened).value(), url);
    } else {
        // The reason on a line of its own, so the line before it stays the one the game has always logged.
        Kestrel::KSLogger::LogError("LoadFromPackage " + url + " Error!!!");
        Kestrel::KSLogger::LogWarning(opened.error());
    }
    Complete();
}

std::shared_ptr<AssetBundleInfo> NormalAssetBundleLoader::LoadBundleSync() {
    // Already loaded under another name, on the stack of a walk that is under way, or failed for good:
    // a failed loader's dependencies are not loaded for it, so no walk passes through it twice.
    if (bundleInfo || walk_ || _hasError) return bundleInfo;
    Walk walk;
    walk_ = &walk;
    walk.Push(std::static_pointer_cast<NormalAssetBundleLoader>(shared_from_this()), 0);
    while (!walk.steps.empty()) {
        WalkStep& step = walk.steps.back();
        const auto& data = step.loader->bundleData;
        if (step.next == data->dependencies.size()) {
            const auto done = step.loader;
            // On top of the stack, the loader's stretch of the records runs to the list's end.
            done->OpenSync(std::span(walk.loaded).subspan(step.loadedFrom));
            walk.CutFrom(walk.steps.size() - 1);
            if (!walk.steps.empty() && done->bundleInfo) walk.loaded.push_back(done->bundleInfo);
            continue;
        }
        const std::string& name = data->dependencies[step.next++];
        if (auto loaded = bundleSystem.FindBundleInfo(name)) {
            walk.loaded.push_back(std::move(loaded));
            continue;
        }
        const auto dependency = bundleSystem.CreateLoader(name, nullptr, true);
        const auto normal = std::dynamic_pointer_cast<NormalAssetBundleLoader>(dependency);
        if (normal && normal->walk_ == &walk) {
            FailCycle(walk, *normal);
        } else if (normal && !normal->bundleInfo && !normal->walk_ && !normal->_hasError) {
            normal->walk_ = &walk;
            walk.Push(normal, 0);
        } else if (auto record = dependency->LoadBundleSync()) {
            walk.loaded.push_back(std::move(record));
        }
    }
    return bundleInfo;
}

void NormalAssetBundleLoader::OpenSync(std::span<const std::shared_ptr<AssetBundleInfo>> dependencies) {
    if (state == LoadState::State_Error) return;
    Engine::AssetManager& assets = Engine::Runtime::Get().GetAssets();
    std::string source = CachedFile();
    auto opened = Engine::AssetBundle::OpenIfPresent(source, assets);
    if (!opened) DropCachedFile(opened.error());
    if (!opened || !opened.value()) {
        source = SourcePath();
        opened = Engine::AssetBundle::Open(source, assets);
    }
    if (opened)
        TakeBundle(std::move(opened).value(), source);
    else
        Kestrel::KSLogger::LogError(opened.error());
    Finish(dependencies);
}

void NormalAssetBundleLoader::Complete() {
    if (MakeRecord())
        for (const auto& dependency : depLoaders)
            if (dependency->bundleInfo) bundleInfo->AddDependency(dependency->bundleInfo);
    Report();
}

void NormalAssetBundleLoader::Finish(std::span<const std::shared_ptr<AssetBundleInfo>> dependencies) {
    if (MakeRecord())
        for (const auto& dependency : dependencies) bundleInfo->AddDependency(dependency);
    Report();
}

bool NormalAssetBundleLoader::MakeRecord() {
    if (bundleInfo) return false;
    state = LoadState::State_Complete;
    bundleInfo = bundleSystem.CreateBundleInfo(*this, std::move(_bundle));
    bundleInfo->isReady(true);
    bundleInfo->onUnloaded = [weak = weak_from_this()](AssetBundleInfo&) {
        if (auto self = weak.lock()) static_cast<NormalAssetBundleLoader&>(*self).OnBundleUnload();
    };
    return true;
}

void NormalAssetBundleLoader::Report() {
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
