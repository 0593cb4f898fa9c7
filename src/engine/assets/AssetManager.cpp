/*
 * Turns a path into a shared asset by looking in the loaded map, then finding a source, reading
 * its bytes, decoding them by extension and keeping the result. Load does all of this on the
 * calling thread, while LoadAsync hands just the read to a worker and posts the decoding back to
 * the main queue. The source index sits behind a mutex, but loaded_ and decoders_ have no lock, so
 * the methods that touch them belong on the main thread.
 */
#include "engine/assets/AssetManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/thread/MainThreadQueue.h"
#include "engine/thread/WorkerPool.h"

namespace Engine {

namespace {
// Gives the text from the last dot on in lower case, so "ui/Main.TEMPLATE" gives ".template". A
// dot before the last slash belongs to a folder name, so "fonts.v2/readme" has no extension.
std::string ExtensionOf(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string ext(path.substr(dot));
    // Taking the character as unsigned matters: tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}
}  // namespace

AssetManager::AssetManager(WorkerPool& workers, MainThreadQueue& mainQueue)
    : workers_(workers), mainQueue_(mainQueue) {}

void AssetManager::AddSource(std::shared_ptr<const AssetSource> source) {
    std::lock_guard lock(sourcesMutex_);
    sources_.Add(std::move(source));
}

void AssetManager::RemoveSource(const AssetSource& source) {
    std::lock_guard lock(sourcesMutex_);
    sources_.Remove(source);
}

// The extension is stored as given but looked up in lower case, so one registered with capitals
// would never match. Registering it again replaces the decoder for later loads; assets already
// loaded stay as they are.
void AssetManager::RegisterDecoder(std::string extension, Decoder decoder) {
    decoders_.insert_or_assign(std::move(extension), std::move(decoder));
}

// The lock covers just the lookup, not the read that follows. The returned pointer shares
// ownership, so the source stays alive for its reader even if it is removed meanwhile.
std::shared_ptr<const AssetSource> AssetManager::SourceFor(std::string_view path) const {
    std::lock_guard lock(sourcesMutex_);
    return sources_.Find(path);
}

// A loaded asset counts even after its source was removed, which matches Load, since that also
// asks loaded_ first.
bool AssetManager::Exists(std::string_view path) const {
    return loaded_.count(std::string(path)) || SourceFor(path) != nullptr;
}

// Leaves loaded_ alone, so decoding the same path twice gives two separate assets unless the
// caller keeps one.
Result<std::shared_ptr<Asset>> AssetManager::Decode(const std::string& path,
                                                    std::vector<uint8_t> bytes) const {
    auto it = decoders_.find(ExtensionOf(path));
    if (it == decoders_.end())
        return std::shared_ptr<Asset>(std::make_shared<TextAsset>(path, std::move(bytes)));
    return it->second(path, std::move(bytes));
}

// Stores successes and logs errors. A failed path leaves no entry behind, so the next load tries
// it afresh. An existing entry would be replaced, which is why both loads look in loaded_ before
// they come here.
std::shared_ptr<Asset> AssetManager::Keep(const std::string& path, Result<std::shared_ptr<Asset>> decoded) {
    if (!decoded) {
        Log::Error("Asset " + path + " could not be read: " + decoded.error());
        return nullptr;
    }
    loaded_[path] = decoded.value();
    return decoded.value();
}

std::shared_ptr<Asset> AssetManager::Load(std::string_view path) {
    const std::string key(path);
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    const std::shared_ptr<const AssetSource> source = SourceFor(path);
    if (!source) {
        Log::Error("Asset not found: " + key);
        return nullptr;
    }
    auto bytes = source->Read(path);
    if (!bytes) {
        Log::Error("Asset " + key + " could not be read: " + bytes.error());
        return nullptr;
    }
    return Keep(key, Decode(key, std::move(bytes.value())));
}

std::shared_ptr<AssetRequest> AssetManager::LoadAsync(std::string path) {
    auto request = std::make_shared<AssetRequest>(path);
    if (auto it = loaded_.find(path); it != loaded_.end()) {
        // Still completes on the main queue, so callers see the same timing either way.
        request->asset_ = it->second;
        // The lambda holds the request, so it lives until it is finished even if the caller drops
        // it.
        mainQueue_.Post([request] { request->Finish(); });
        return request;
    }
    const std::shared_ptr<const AssetSource> source = SourceFor(path);
    if (!source) {
        Log::Error("Asset not found: " + path);
        mainQueue_.Post([request] { request->Finish("asset not found: " + request->Path()); });
        return request;
    }
    request->SetProgress(0.1f);
    // Sharing the source lets the read go ahead after a RemoveSource. The manager is captured as a
    // plain pointer, so it must outlive both this job and the one it posts. The worker stays away
    // from loaded_ and decoders_.
    workers_.Submit([this, request, source] {
        auto bytes = source->Read(request->Path());
        // The lambda is mutable so that the bytes can be moved into Decode instead of copied.
        mainQueue_.Post([this, request, bytes = std::move(bytes)]() mutable {
            if (!bytes) {
                Log::Error("Asset " + request->Path() + " could not be read: " + bytes.error());
                request->Finish(bytes.error());
                return;
            }
            // Another load may have finished the same path meanwhile; keep one instance.
            if (auto it = loaded_.find(request->Path()); it != loaded_.end()) {
                request->asset_ = it->second;
            } else {
                request->asset_ = Keep(request->Path(), Decode(request->Path(), std::move(bytes.value())));
            }
            // The asset is set before Finish, so whoever reacts to completion finds it in place.
            // On a decoding failure Keep has logged the exact reason and returned null.
            request->Finish(request->asset_ ? "" : "asset could not be decoded: " + request->Path());
        });
    });
    return request;
}

std::vector<std::shared_ptr<Asset>> AssetManager::Loaded(AssetKind kind) const {
    std::vector<std::shared_ptr<Asset>> out;
    for (const auto& [path, asset] : loaded_)
        if (asset->Kind() == kind) out.push_back(asset);
    // An unordered map has no dependable order, so sorting by path gives callers the same list
    // each time.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->Path() < b->Path(); });
    return out;
}

size_t AssetManager::FreeUnused() {
    // A count of one is the map's own reference. Weak pointers do not count, so they expire here,
    // and a later load of the path reads it again.
    return std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void AssetManager::ReportWrongKind(const Asset& asset) const {
    Log::Error("Asset " + asset.Path() + " is a " + AssetKindName(asset.Kind()) + ", not the kind asked for");
}

}  // namespace Engine
