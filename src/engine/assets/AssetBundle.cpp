#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetManager.h"
#include "engine/io/ZipArchive.h"
#include "engine/log/Log.h"
#include "engine/thread/MainThreadQueue.h"
#include "engine/thread/WorkerPool.h"

namespace Engine {

AssetBundle::AssetBundle(std::string name, std::unique_ptr<ZipArchive> archive, AssetManager& decoders)
    : name_(std::move(name)), archive_(std::move(archive)), decoders_(decoders) {
    for (auto& entry : archive_->EntryNames())
        if (!entry.empty() && entry.back() != '/') names_.push_back(std::move(entry));
}

AssetBundle::~AssetBundle() = default;

Result<std::shared_ptr<AssetBundle>> AssetBundle::Open(const std::filesystem::path& file,
                                                       AssetManager& decoders) {
    auto archive = ZipArchive::Open(file);
    if (!archive) return Error{archive.error()};
    return std::shared_ptr<AssetBundle>(
        new AssetBundle(file.filename().string(), std::move(archive.value()), decoders));
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::OpenMemory(std::vector<uint8_t> bytes, std::string name,
                                                             AssetManager& decoders) {
    auto archive = ZipArchive::OpenMemory(std::move(bytes), name);
    if (!archive) return Error{archive.error()};
    return std::shared_ptr<AssetBundle>(
        new AssetBundle(std::move(name), std::move(archive.value()), decoders));
}

std::shared_ptr<BundleOpenRequest> AssetBundle::OpenAsync(std::filesystem::path file, AssetManager& decoders,
                                                          WorkerPool& workers, MainThreadQueue& mainQueue) {
    auto request = std::make_shared<BundleOpenRequest>();
    workers.Submit([request, file = std::move(file), &decoders, &mainQueue] {
        // Shared so the hand-over to the main thread stays copyable.
        auto archive = std::make_shared<Result<std::unique_ptr<ZipArchive>>>(ZipArchive::Open(file));
        mainQueue.Post([request, file, &decoders, archive] {
            if (!*archive) {
                request->Finish(archive->error());
                return;
            }
            request->bundle_.reset(
                new AssetBundle(file.filename().string(), std::move(archive->value()), decoders));
            request->Finish();
        });
    });
    return request;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view path) {
    const std::string key(path);
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    const auto archive = Archive();
    if (!archive) {
        Log::Error("Bundle " + name_ + " is unloaded; cannot load " + key);
        return nullptr;
    }
    auto bytes = archive->Read(path);
    if (!bytes) {
        Log::Error("Bundle " + name_ + ": " + bytes.error());
        return nullptr;
    }
    auto asset = decoders_.Decode(key, std::move(bytes.value()));
    if (!asset) {
        Log::Error("Bundle " + name_ + ": asset " + key + " could not be read: " + asset.error());
        return nullptr;
    }
    loaded_[key] = asset.value();
    return asset.value();
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    {
        std::lock_guard lock(archiveLock_);
        archive_.reset();
    }
    if (unloadAllLoadedObjects) loaded_.clear();
}

std::shared_ptr<ZipArchive> AssetBundle::Archive() const {
    std::lock_guard lock(archiveLock_);
    return archive_;
}

bool AssetBundle::Contains(std::string_view path) const {
    const auto archive = Archive();
    return archive && archive->Contains(path);
}

Result<std::vector<uint8_t>> AssetBundle::Read(std::string_view path) const {
    const auto archive = Archive();
    if (!archive) return Error{"bundle " + name_ + " is unloaded"};
    return archive->Read(path);
}

}  // namespace Engine
