/*
 * Turns asset paths into loaded bundle records and unloads the records that have fallen out of
 * use. A dependency file supplies the table from which CreateLoader makes a loader; LoadAsync sets
 * that loader aside for the next update, while LoadSync loads on the spot. The update starts the
 * loaders set aside and takes queued reads while request slots remain. Loaders report back through
 * LoadComplete or LoadError, and the batch ends once none is outstanding. CreateBundleInfo enters
 * a new record both in the table and among the unload candidates, which a periodic check walks in
 * load order.
 */
#include "data/bundles/AssetBundleSystem.h"

#include "core/util/ListPool.h"
#include "data/bundles/AssetBundleDataBinaryReader.h"
#include "data/bundles/HashUtil.h"
#include "data/bundles/MissAssetBundleLoader.h"
#include "data/bundles/NormalAssetBundleLoader.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {

namespace {

constexpr int kMaxUnloadsPerCheck = 20;
constexpr float kUnusedCheckSeconds = 5.0f;

// The first four characters, after a byte-order mark; empty when fewer than five bytes arrived.
std::string_view Magic(std::span<const uint8_t> data) {
    if (data.size() < 5) return {};
    std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    // Removing the mark can leave fewer than four characters: a mark and two letters pass the
    // length test above but yield two, which Init turns away by its own size check.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text.substr(0, 4);
}

}  // namespace

AssetBundleSystem::AssetBundleSystem() {
    instance_ = this;
}

AssetBundleSystem::~AssetBundleSystem() {
    // Records held elsewhere can outlive the system, so their pointers back to it are cleared here
    // while its members still exist.
    RemoveAll();
    if (instance_ == this) instance_ = nullptr;
}

void AssetBundleSystem::init() {
    // If the routine cannot run, completion is reported right away, so whoever waits for the
    // callback goes on without a table.
    if (!depInfoRoutine_.Start(LoadDepInfo())) InitComplete();
}

Engine::Routine AssetBundleSystem::LoadDepInfo() {
    const std::string url = pathResolver.GetBundleSourceFile(AssetBundlePathResolver::DependFileName, true);
    Engine::Log::Info("depURL = " + url);
    Engine::Runtime& runtime = Engine::Runtime::Get();
    const auto request = runtime.GetUrls().ReadAsync(url, runtime.GetWorkers(), runtime.GetMainQueue());
    co_await request;
    if (request->ErrorText().empty())
        Init(request->bytes, nullptr, url);
    else
        Engine::Log::Error(url + " not exist!");
    InitComplete();
}

void AssetBundleSystem::Init(std::span<const uint8_t> data, const std::function<void()>& done,
                             std::string_view source) {
    const std::string_view magic = Magic(data);
    if (magic.size() == 4 && magic.starts_with("ABD")) {
        // "ABDT" selects AssetBundleDataReader and "ABDB" the binary reader. Another fourth
        // character, as in "ABDX", also gets the binary reader, but with an error logged.
        if (magic[3] == 'T')
            _depInfoReader = std::make_unique<AssetBundleDataReader>(std::string(source));
        else
            _depInfoReader = std::make_unique<AssetBundleDataBinaryReader>(std::string(source));
        if (magic[3] != 'T' && magic[3] != 'B')
            Engine::Log::Error("Dependency file " + std::string(source) +
                               " is of no known form: the bundle table is empty");
        _depInfoReader->Read(data);
    } else {
        Engine::Log::Error("Dependency file " + std::string(source) +
                           (data.empty() ? " is empty" : " is no dependency file") +
                           ": the bundle table stays as it was");
    }
    if (done) done();
}

void AssetBundleSystem::InitComplete() {
    if (!_initCallback) return;
    // The callback is taken out of the member before it runs, so a second InitComplete finds
    // nothing to call, and a callback set from inside this one is not wiped afterwards.
    const auto callback = std::move(_initCallback);
    _initCallback = nullptr;
    callback();
}

std::shared_ptr<AssetBundleLoader> AssetBundleSystem::LoadAsync(const std::string& path,
                                                                LoadAssetCompleteHandler handler) {
    return LoadAsync(path, 0, std::move(handler));
}

std::shared_ptr<AssetBundleLoader> AssetBundleSystem::LoadAsync(const std::string& path, int priority,
                                                                LoadAssetCompleteHandler handler) {
    const std::string shortName = AssetBundlePathResolver::ShortNameOf(path);
    LoaderPtr loader = CreateLoader(BundleNameOf(path), &shortName, true);
    loader->prority(priority);
    if (handler) loader->onComplete.push_back(std::move(handler));
    _isCurrentLoading = true;
    // Loading starts in the next update, not here, so the caller has the loader in hand first. The
    // second set keeps the loader until the whole batch ends, when its record's lifetime is reset.
    _nonCompleteLoaderSet.Add(loader);
    _thisTimeLoaderSet.Add(loader);
    return loader;
}

std::shared_ptr<AssetBundleInfo> AssetBundleSystem::LoadSync(const std::string& path) {
    const std::string& name = BundleNameOf(path);
    if (const auto* loaded = Loaded(name)) return *loaded;
    const std::string shortName = AssetBundlePathResolver::ShortNameOf(path);
    // Kept like the asynchronous loaders, so a later request of either kind finds this loader and its
    // record instead of loading the bundle a second time.
    return CreateLoader(name, &shortName, true)->LoadBundleSync();
}

// The returned reference stays good as more paths are added, because an unordered_map does not
// move its elements when it grows.
const std::string& AssetBundleSystem::BundleNameOf(const std::string& path) {
    auto found = bundleNames_.find(path);
    if (found == bundleNames_.end())
        found = bundleNames_.emplace(path, AssetBundlePathResolver::BundleNameOf(path)).first;
    return found->second;
}

std::shared_ptr<AssetBundleInfo> AssetBundleSystem::LoadABSync(const std::string& bundleName) {
    if (auto loaded = FindBundleInfo(bundleName)) return loaded;
    return CreateLoader(bundleName, nullptr, true)->LoadBundleSync();
}

std::shared_ptr<AssetBundleInfo> AssetBundleSystem::FindBundleInfo(const std::string& bundleName) const {
    const auto* loaded = Loaded(bundleName);
    return loaded ? *loaded : nullptr;
}

// Gives a pointer into the table, which spares a reference count change on a mere lookup. It is
// valid only until that entry is erased, so callers copy the shared pointer before anything can
// remove the record.
const std::shared_ptr<AssetBundleInfo>* AssetBundleSystem::Loaded(std::string_view name) const {
    const auto found = _loadedAssetBundle.find(name);
    return found == _loadedAssetBundle.end() ? nullptr : &found->second;
}

std::shared_ptr<AssetBundleLoader> AssetBundleSystem::CreateLoader(const std::string& name,
                                                                   const std::string* requestedPath,
                                                                   bool keep) {
    if (const auto cached = _loaderCache.find(name); cached != _loaderCache.end()) return cached->second;
    std::shared_ptr<AssetBundleData> record;
    if (_depInfoReader) {
        record = _depInfoReader->GetAssetBundleInfo(name);
        if (!record && requestedPath) record = _depInfoReader->GetAssetBundleInfoByShortName(*requestedPath);
    }
    // A loader for an unknown name is not put in the cache, so the name is looked up afresh next
    // time and can be found once a table holding it has been read.
    if (!record) return std::make_shared<MissAssetBundleLoader>(name, *this);
    LoaderPtr loader = CreateLoaderDispatch(std::move(record));
    if (keep) {
        // The key is only a view, so its text must last as long as the cache entry. If "a.ab" was
        // asked for and the record is named "b.ab", the view needs a stored copy of "a.ab"; a
        // deque suits because adding at its end leaves earlier strings where they are.
        const std::string_view key = loader->bundleName == name ? std::string_view(loader->bundleName)
                                                                : otherLoaderKeys_.emplace_back(name);
        _loaderCache.emplace(key, loader);
    }
    return loader;
}

std::shared_ptr<AssetBundleLoader> AssetBundleSystem::CreateLoaderDispatch(
    std::shared_ptr<AssetBundleData> record) {
    return std::make_shared<NormalAssetBundleLoader>(std::move(record), *this);
}

void AssetBundleSystem::update(float deltaTime) {
    if (_isCurrentLoading) {
        CheckNewLoaders();
        CheckQueue();
    }
    _checkUnusedBundleTime += deltaTime;
    if (_checkUnusedBundleTime > kUnusedCheckSeconds) {
        // A check that falls within a batch does nothing, and the timer restarts all the same, so
        // the next attempt comes after another full interval.
        UnloadUnusedBundle(false);
        _checkUnusedBundleTime = 0;
    }
}

void AssetBundleSystem::CheckNewLoaders() {
    if (_nonCompleteLoaderSet.Empty()) return;
    auto& loaders = Kestrel::ListPool<LoaderPtr>::Get();
    _nonCompleteLoaderSet.ForEach([&loaders](const LoaderPtr& loader) { loaders.push_back(loader); });
    // The set is emptied before any loader starts, so a request made from inside Start gathers
    // here for the next update and does not disturb this walk.
    _nonCompleteLoaderSet.Clear();
    // A loader still loading from an earlier request stands in the batch once; the new request only
    // added its handler.
    for (const LoaderPtr& loader : loaders) _currentLoadQueue.Add(loader);
    _progress = AssetBundleLoadProgress{};
    // Loaders left over from the previous batch count again: with 3 still loading and 2 different
    // ones joining, the total is 5 and the completed count begins again at 0.
    _progress.total = static_cast<int>(_currentLoadQueue.Count());
    // Starting waits until the whole batch is in _currentLoadQueue. Otherwise a loader completing
    // inside Start could leave that queue empty, and LoadComplete would end the batch with others
    // still to start.
    for (const LoaderPtr& loader : loaders) loader->Start();
    Kestrel::ListPool<LoaderPtr>::Release(loaders);
}

void AssetBundleSystem::CheckQueue() {
    while (_requestRemain > 0 && !_requestQueue.Empty()) LoadBundle(*_requestQueue.PopFirst());
}

void AssetBundleSystem::LoadBundle(AssetBundleLoader& loader) {
    // A loader completed while it waited must not take a slot, since slots are given back only in
    // LoadComplete.
    if (loader.isComplete()) return;
    --_requestRemain;
    loader.LoadBundle();
}

void AssetBundleSystem::Enqueue(std::shared_ptr<AssetBundleLoader> loader) {
    if (_requestRemain < 0) _requestRemain = 0;
    _requestQueue.Push(std::move(loader));
}

void AssetBundleSystem::ReorderRequest(const AssetBundleLoader& loader, const std::function<void()>& change) {
    _requestQueue.Reorder(loader, change);
}

void AssetBundleSystem::LoadComplete(AssetBundleLoader& loader) {
    ++_requestRemain;
    _currentLoadQueue.Remove(loader.shared_from_this());
    if (onProgress) {
        _progress.loader = &loader;
        // With a total of 5 and 3 loaders left in the queue, 2 are reported complete. The current
        // loader has already been removed above, so it is among those 2.
        _progress.complete = _progress.total - static_cast<int>(_currentLoadQueue.Count());
        onProgress(_progress);
        // The progress object outlives this call but holds a plain pointer, so the loader is
        // dropped as soon as the handler returns.
        _progress.loader = nullptr;
    }
    // The test comes after the progress handler, so a load requested from that handler keeps the
    // batch open.
    if (!_currentLoadQueue.Empty() || !_nonCompleteLoaderSet.Empty()) return;
    _isCurrentLoading = false;
    // Lifetimes begin again when the batch ends, so a bundle loaded early in a long batch is not
    // judged by the time it spent waiting for the rest.
    _thisTimeLoaderSet.ForEach([](const LoaderPtr& l) {
        if (l->bundleInfo) l->bundleInfo->ResetLifeTime();
    });
    _thisTimeLoaderSet.Clear();
}

void AssetBundleSystem::LoadError(AssetBundleLoader& loader) {
    Engine::Log::Warning("Can't load AB : " + loader.bundleName);
    // A failed loader takes the same way out as a successful one; without this its slot would stay
    // taken and the batch would never end.
    LoadComplete(loader);
}

std::shared_ptr<AssetBundleInfo> AssetBundleSystem::CreateBundleInfo(
    AssetBundleLoader& loader, std::shared_ptr<Engine::AssetBundle> bundle) {
    // A loader of a record is named by it, and the record's name serves the new record too.
    auto info = loader.bundleData
                    ? std::make_shared<AssetBundleInfo>(loader.bundleData, std::move(bundle))
                    : std::make_shared<AssetBundleInfo>(AssetBundlePathResolver::LowerCase(loader.bundleName),
                                                        std::move(bundle), nullptr);
    if (const auto [slot, added] = _loadedAssetBundle.try_emplace(info->bundleName, info); !added) {
        // The temporary copy keeps the old record alive through the call. RemoveBundleInfo takes a
        // reference and erases the table entry, so passing the entry's own pointer would leave it
        // using a destroyed one.
        RemoveBundleInfo(std::shared_ptr(slot->second));
        // A fresh entry is needed, not a new value in the old one, because the old key is a view
        // of the replaced record's name.
        _loadedAssetBundle.emplace(info->bundleName, info);
    }
    info->system_ = this;
    // The number must be set before the record joins the candidates, which are sorted by it.
    // Joining at once matters too: a record that is never retained has no falling count to bring
    // it to the check later.
    info->loadOrder_ = nextLoadOrder_++;
    AddUnloadCandidate(info);
    return info;
}

void AssetBundleSystem::RemoveBundleInfo(const std::shared_ptr<AssetBundleInfo>& info) {
    info->Dispose();
    // The name may by now belong to a newer record, so the entry is erased only when it holds this
    // very one.
    if (const auto stored = _loadedAssetBundle.find(info->bundleName);
        stored != _loadedAssetBundle.end() && stored->second == info)
        _loadedAssetBundle.erase(stored);
    info->system_ = nullptr;
}

void AssetBundleSystem::AddUnloadCandidate(const std::shared_ptr<AssetBundleInfo>& info) {
    // The flag allows a record one place among the candidates, however often its count falls to
    // zero.
    if (info->unloadCandidate_) return;
    info->unloadCandidate_ = true;
    UnloadCandidate candidate{info->loadOrder_, info};
    // While the record with load order 7 is being removed, a freed dependency with order 3 is put
    // off to the next pass, whereas one with order 9 is still met in this pass.
    if (passAt_ && info->loadOrder_ < *passAt_)
        nextPass_.push_back(std::move(candidate));
    else
        unloadCandidates_.push(std::move(candidate));
}

void AssetBundleSystem::NoteMaybeUnused(AssetBundleInfo& info) {
    // The table supplies the shared pointer that a candidate needs, and the address test leaves
    // out a record that has been replaced under the same name.
    if (const auto* stored = Loaded(info.bundleName); stored && stored->get() == &info)
        AddUnloadCandidate(*stored);
}

void AssetBundleSystem::UnloadUnusedBundle(bool force) {
    if (_isCurrentLoading && !force) return;
    int removed = 0;
    // Candidates that are not unused yet: owned, or too young. Nothing in a check changes that, so each
    // is looked at once a check and goes back for the next.
    std::vector<UnloadCandidate> kept;
    // Disposing a record lowers its dependencies' counts, so they may be unused by the next pass.
    for (int before = -1; removed > before && removed < kMaxUnloadsPerCheck && !_isCurrentLoading &&
                          !unloadCandidates_.empty();) {
        // The loop goes on only while passes remove something: 0 against -1 admits the first, 3
        // against 0 a second, and 3 against 3 ends it.
        before = removed;
        UnloadPass(removed, kept);
    }
    // These return only after the last pass; pushed back during one, the same record would come to
    // the top again without end. Their flag stays set meanwhile, so they cannot be added twice.
    for (auto& candidate : kept) unloadCandidates_.push(std::move(candidate));
}

void AssetBundleSystem::UnloadPass(int& removed, std::vector<UnloadCandidate>& kept) {
    while (removed < kMaxUnloadsPerCheck && !_isCurrentLoading && !unloadCandidates_.empty()) {
        UnloadCandidate candidate = unloadCandidates_.top();
        unloadCandidates_.pop();
        const auto info = candidate.info.lock();
        if (!info || info->system_ != this) continue;  // unloaded, or replaced, since it joined
        if (info->refCount > 0) {
            // With the flag lowered, the record can join again through NoteMaybeUnused when its
            // count drops to zero.
            info->unloadCandidate_ = false;
            continue;
        }
        if (!info->isUnused()) {
            kept.push_back(std::move(candidate));
            continue;
        }
        info->unloadCandidate_ = false;
        // The place is set only around the removal, since that is when dependencies are released
        // and AddUnloadCandidate has to choose between this pass and the next.
        passAt_ = info->loadOrder_;
        RemoveBundleInfo(info);
        passAt_.reset();
        ++removed;
    }
    for (auto& candidate : nextPass_) unloadCandidates_.push(std::move(candidate));
    nextPass_.clear();
}

std::shared_ptr<AssetBundleInfo> AssetBundleSystem::GetBundleInfo(const std::string& key) {
    const auto* info = Loaded(HashUtil::Get(AssetBundlePathResolver::LowerCase(key)) + ".ab");
    return info ? *info : nullptr;
}

void AssetBundleSystem::RemoveBundle(const std::string& key) {
    if (auto info = GetBundleInfo(key)) RemoveBundleInfo(info);
}

void AssetBundleSystem::RemoveAll() {
    _requestQueue.Clear();
    _currentLoadQueue.Clear();
    // Holding copies keeps the records alive and the walk steady, even if disposing one reaches
    // back into the table.
    std::vector<std::shared_ptr<AssetBundleInfo>> infos;
    for (const auto& [name, info] : _loadedAssetBundle) infos.push_back(info);
    for (const auto& info : infos) {
        info->Dispose();
        info->system_ = nullptr;
    }
    _loadedAssetBundle.clear();
    unloadCandidates_ = {};
    // Loaders of bundles that depend on each other would otherwise keep each other alive.
    for (const auto& [name, loader] : _loaderCache) loader->depLoaders.clear();
    // The cache goes before the key strings, because some of its keys are views of them.
    _loaderCache.clear();
    otherLoaderKeys_.clear();
}

const std::string* AssetBundleSystem::GetAssetBundleFullName(const std::string& shortName) const {
    return _depInfoReader ? _depInfoReader->GetFullName(shortName) : nullptr;
}

}  // namespace Zeph
