#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <initializer_list>
#include <system_error>

#include "engine/assets/AssetManager.h"
#include "engine/io/FileSystem.h"
#include "engine/io/FolderHandle.h"
#include "engine/io/ReadableFile.h"
#include "engine/io/ZipArchive.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/thread/MainThreadQueue.h"
#include "engine/thread/WorkerPool.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;

// The running engine's application data folder, whose "assets" folder is the package; null when there is
// none. Read in place: it lives as long as the engine, whose workers are joined before it goes.
const std::string* ApplicationData() {
    const Runtime* runtime = Runtime::TryGet();
    if (!runtime || runtime->GetPaths().applicationData.empty()) return nullptr;
    return &runtime->GetPaths().applicationData;
}

std::string PackageOf(const std::string& applicationData) {
    return applicationData + "/assets";
}

// The next part of the path from `at` on, leaving out the empty and "." parts, which name nothing new;
// empty at the end.
std::string_view NextPart(std::string_view path, size_t& at) {
    while (at < path.size()) {
        const size_t end = std::min(path.find('/', at), path.size());
        const std::string_view part = path.substr(at, end - at);
        at = end + 1;
        if (!part.empty() && part != ".") return part;
    }
    return {};
}

// Whether the parts of `file` start with those of the folder, given as its pieces one after the other,
// and go on after them.
bool LongerWithin(std::string_view file, std::initializer_list<std::string_view> folder) {
    size_t atFile = 0;
    for (const std::string_view piece : folder) {
        size_t atFolder = 0;
        for (std::string_view part = NextPart(piece, atFolder); !part.empty();
             part = NextPart(piece, atFolder))
            if (NextPart(file, atFile) != part) return false;
    }
    return !NextPart(file, atFile).empty();
}

// Whether the name, as written, starts in the package of `applicationData`; where its ".." parts and
// links lead is for the resolved path to tell. Compared as text, since every bundle opened asks.
bool NamedIn(const std::string& file, const std::string& applicationData) {
    if (file.starts_with('/') && applicationData.starts_with('/'))
        return LongerWithin(file, {applicationData, "assets"});
    std::error_code ec;
    const fs::path absoluteFile = fs::absolute(file, ec);
    if (ec) return false;
    const fs::path absoluteFolder = fs::absolute(PackageOf(applicationData), ec);
    return !ec && LongerWithin(absoluteFile.native(), {absoluteFolder.native()});
}

using OpenedArchive = Result<std::unique_ptr<ZipArchive>>;

// A bundle's name comes from data: named in the package, it must lie in the package, or a "../" in the
// name or a link in the package would open any file on the machine.
OpenedArchive OpenArchive(const std::string& file, const std::string* applicationData) {
    if (!applicationData || !NamedIn(file, *applicationData)) return ZipArchive::Open(file);
    auto checked = ReadableFile::OpenInside(PackageOf(*applicationData), file);
    if (!checked) return Error{checked.error()};
    return ZipArchive::Open(std::move(checked).value());
}

// No archive when the file is missing. A file right in a held folder opens through it, unless the name
// is in the package, whose check resolves the whole path.
OpenedArchive OpenArchiveIfPresent(std::string file, const FolderHandle* folder,
                                   const std::string* applicationData) {
    if (applicationData && NamedIn(file, *applicationData)) {
        // Files in the package are seldom missing, and the check that they lie inside it refuses loudly.
        if (!FileSystem::FileExists(file)) return std::unique_ptr<ZipArchive>();
        return OpenArchive(file, applicationData);
    }
    auto opened = folder ? ReadableFile::OpenIfPresentIn(*folder, std::move(file))
                         : ReadableFile::OpenIfPresent(std::move(file));
    if (!opened) return Error{opened.error()};
    if (!*opened) return std::unique_ptr<ZipArchive>();
    return ZipArchive::Open(std::move(**opened));
}

}  // namespace

BundleOpenRequest::BundleOpenRequest() : standIn_(Error{}), opened_(std::unique_ptr<ZipArchive>()) {}

BundleOpenRequest::~BundleOpenRequest() = default;

AssetBundle::AssetBundle(Key, std::unique_ptr<ZipArchive> archive, Naming naming, AssetManager& decoders)
    : archive_(std::move(archive)),
      name_(naming == Naming::Whole
                ? std::string_view(archive_->Path())
                : std::string_view(archive_->Path()).substr(archive_->Path().rfind('/') + 1)),
      decoders_(decoders),
      names_(&archive_->EntryNames()) {
    const auto noAsset = [](const std::string& entry) { return entry.empty() || entry.back() == '/'; };
    if (std::none_of(names_->begin(), names_->end(), noAsset)) return;
    assetNames_ = *names_;
    std::erase_if(assetNames_, noAsset);
    names_ = &assetNames_;
}

AssetBundle::~AssetBundle() = default;

Result<std::shared_ptr<AssetBundle>> AssetBundle::FromArchive(OpenedArchive archive, AssetManager& decoders) {
    if (!archive) return Error{archive.error()};
    if (!archive.value()) return std::shared_ptr<AssetBundle>();
    return std::make_shared<AssetBundle>(Key{}, std::move(archive.value()), Naming::LastPart, decoders);
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::Open(const std::filesystem::path& file,
                                                       AssetManager& decoders) {
    return FromArchive(OpenArchive(file.native(), ApplicationData()), decoders);
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::OpenIfPresent(const std::filesystem::path& file,
                                                                AssetManager& decoders) {
    return FromArchive(OpenArchiveIfPresent(file.native(), nullptr, ApplicationData()), decoders);
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::OpenMemory(std::vector<uint8_t> bytes, std::string name,
                                                             AssetManager& decoders) {
    auto archive = ZipArchive::OpenMemory(std::move(bytes), std::move(name));
    if (!archive) return Error{archive.error()};
    return std::make_shared<AssetBundle>(Key{}, std::move(archive.value()), Naming::Whole, decoders);
}

std::shared_ptr<BundleOpenRequest> AssetBundle::OpenAsync(std::string file, AssetManager& decoders,
                                                          WorkerPool& workers, MainThreadQueue& mainQueue) {
    return StartOpen(std::move(file), nullptr, decoders, workers, mainQueue, nullptr);
}

std::shared_ptr<BundleOpenRequest> AssetBundle::OpenIfPresentAsync(
    std::string file, std::shared_ptr<const FolderHandle> folder, AssetManager& decoders, WorkerPool& workers,
    MainThreadQueue& mainQueue, StandIn standIn) {
    return StartOpen(std::move(file), std::move(folder), decoders, workers, mainQueue, std::move(standIn));
}

std::shared_ptr<BundleOpenRequest> AssetBundle::StartOpen(std::string file,
                                                          std::shared_ptr<const FolderHandle> folder,
                                                          AssetManager& decoders, WorkerPool& workers,
                                                          MainThreadQueue& mainQueue, StandIn standIn) {
    auto request = std::make_shared<BundleOpenRequest>();
    request->file_ = std::move(file);
    request->folder_ = std::move(folder);
    request->applicationData_ = ApplicationData();
    request->makeStandIn_ = std::move(standIn);
    request->decoders_ = &decoders;
    request->mainQueue_ = &mainQueue;
    workers.Submit([request]() mutable { BundleOpenRequest::OpenOnWorker(std::move(request)); });
    return request;
}

void BundleOpenRequest::OpenOnWorker(std::shared_ptr<BundleOpenRequest> request) {
    // Taken out, so what only the open needs goes here on the worker.
    std::string file = std::move(request->file_);
    const auto folder = std::move(request->folder_);
    const auto standIn = std::move(request->makeStandIn_);
    auto& opened = request->opened_;
    opened = standIn ? OpenArchiveIfPresent(std::move(file), folder.get(), request->applicationData_)
                     : OpenArchive(file, request->applicationData_);
    const bool missing = opened && !opened.value();
    if (missing) request->standIn_ = standIn();
    MainThreadQueue& mainQueue = *request->mainQueue_;
    mainQueue.Post([request = std::move(request), missing] { request->Complete(missing); });
}

void BundleOpenRequest::Complete(bool missing) {
    if (!opened_) {
        Finish(opened_.error());
        return;
    }
    fileMissing_ = missing;
    if (!missing)
        bundle_ = std::make_shared<AssetBundle>(AssetBundle::Key{}, std::move(opened_.value()),
                                                AssetBundle::Naming::LastPart, *decoders_);
    Finish();
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view path) {
    if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
    const auto archive = Archive();
    if (!archive) {
        Log::Error("Bundle " + std::string(name_) + " is unloaded; cannot load " + std::string(path));
        return nullptr;
    }
    auto bytes = archive->Read(path);
    if (!bytes) {
        Log::Error("Bundle " + std::string(name_) + ": " + bytes.error());
        return nullptr;
    }
    // The entry was read, so the archive has its name.
    const std::string& key = *archive->StoredName(path);
    auto asset = decoders_.Decode(key, std::move(bytes.value()));
    if (!asset) {
        Log::Error("Bundle " + std::string(name_) + ": asset " + key +
                   " could not be read: " + asset.error());
        return nullptr;
    }
    loaded_.emplace(key, asset.value());
    return asset.value();
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    open_.store(false, std::memory_order_release);
    if (unloadAllLoadedObjects) loaded_.clear();
}

bool AssetBundle::IsOpen() const {
    return open_.load(std::memory_order_acquire);
}

std::shared_ptr<const ZipArchive> AssetBundle::Archive() const {
    if (!IsOpen()) return nullptr;
    return std::shared_ptr<const ZipArchive>(shared_from_this(), archive_.get());
}

bool AssetBundle::Contains(std::string_view path) const {
    const auto archive = Archive();
    return archive && archive->Contains(path);
}

Result<std::vector<uint8_t>> AssetBundle::Read(std::string_view path) const {
    const auto archive = Archive();
    if (!archive) return Error{"bundle " + std::string(name_) + " is unloaded"};
    return archive->Read(path);
}

}  // namespace Engine
