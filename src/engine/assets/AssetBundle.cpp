#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/assets/AssetManager.h"
#include "engine/io/ReadableFile.h"
#include "engine/io/ZipArchive.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/thread/MainThreadQueue.h"
#include "engine/thread/WorkerPool.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;

std::optional<fs::path> PackagedAssets() {
    const Runtime* runtime = Runtime::TryGet();
    if (!runtime || runtime->GetPaths().applicationData.empty()) return std::nullopt;
    return fs::path(runtime->GetPaths().applicationData) / "assets";
}

// Whether the name, as written, starts in the folder; where its ".." parts and links lead is for the
// resolved path to tell.
bool NamedIn(const fs::path& file, const fs::path& folder) {
    const auto parts = [](const fs::path& path) {
        std::error_code ec;
        std::vector<fs::path> kept;
        for (const fs::path& part : fs::absolute(path, ec))
            if (!part.empty() && part != ".") kept.push_back(part);
        return kept;
    };
    const std::vector<fs::path> inFile = parts(file);
    const std::vector<fs::path> inFolder = parts(folder);
    return inFile.size() > inFolder.size() && std::equal(inFolder.begin(), inFolder.end(), inFile.begin());
}

// A bundle's name comes from data: named in the package, it must lie in the package, or a "../" in the
// name or a link in the package would open any file on the machine.
Result<std::unique_ptr<ZipArchive>> OpenArchive(const fs::path& file,
                                                const std::optional<fs::path>& package) {
    if (!package || !NamedIn(file, *package)) return ZipArchive::Open(file);
    auto checked = ReadableFile::OpenInside(*package, file);
    if (!checked) return Error{checked.error()};
    return ZipArchive::Open(std::move(checked).value());
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::unique_ptr<ZipArchive> archive, AssetManager& decoders)
    : name_(std::move(name)), archive_(std::move(archive)), decoders_(decoders) {
    for (auto& entry : archive_->EntryNames())
        if (!entry.empty() && entry.back() != '/') names_.push_back(std::move(entry));
}

AssetBundle::~AssetBundle() = default;

Result<std::shared_ptr<AssetBundle>> AssetBundle::Open(const std::filesystem::path& file,
                                                       AssetManager& decoders) {
    auto archive = OpenArchive(file, PackagedAssets());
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
    workers.Submit([request, file = std::move(file), package = PackagedAssets(), &decoders, &mainQueue] {
        // Shared so the hand-over to the main thread stays copyable.
        auto archive = std::make_shared<Result<std::unique_ptr<ZipArchive>>>(OpenArchive(file, package));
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
