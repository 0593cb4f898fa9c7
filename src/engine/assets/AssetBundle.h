#pragma once
// A bundle file: a zip archive of assets stored under their paths. Opened from a file or from bytes,
// at once or on a worker thread; assets decode through the asset manager's decoders and stay with the
// bundle. Unloading closes the archive and, when asked, drops the assets already loaded from it. A file
// named inside the running engine's packaged assets folder is only opened when it resolves inside it.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetSource.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Result.h"
#include "engine/routine/Completion.h"

namespace Engine {

class AssetManager;
class FolderHandle;
class MainThreadQueue;
class WorkerPool;
class ZipArchive;

class AssetBundle;

class BundleOpenRequest final : public AsyncOperation {
public:
    BundleOpenRequest();
    ~BundleOpenRequest() override;

    const std::shared_ptr<AssetBundle>& Bundle() const { return bundle_; }
    // Opened only if present, and found not to be.
    bool FileMissing() const { return fileMissing_; }
    // What stood in for the missing file; an error when nothing did.
    Result<std::vector<uint8_t>>& StandIn() { return standIn_; }

private:
    friend class AssetBundle;
    // Runs on the worker, then hands over to the main thread, which alone sets what callers see.
    static void OpenOnWorker(std::shared_ptr<BundleOpenRequest> request);
    void Complete(bool missing);

    std::shared_ptr<AssetBundle> bundle_;
    bool fileMissing_ = false;
    Result<std::vector<uint8_t>> standIn_;
    // Filled on the worker before it hands over to the main thread, which takes it; the open then needs
    // no holder of its own.
    Result<std::unique_ptr<ZipArchive>> opened_;
    // What the worker needs, held here so its job carries the request alone and fits in place.
    std::string file_;
    std::shared_ptr<const FolderHandle> folder_;
    const std::string* applicationData_ = nullptr;
    Completion<Result<std::vector<uint8_t>>()> makeStandIn_;
    AssetManager* decoders_ = nullptr;
    MainThreadQueue* mainQueue_ = nullptr;
};

class AssetBundle final : public AssetSource, public std::enable_shared_from_this<AssetBundle> {
    // Lets only the bundle's own openers construct it, while make_shared can still do so in one piece.
    struct Key {
        explicit Key() = default;
    };

public:
    static Result<std::shared_ptr<AssetBundle>> Open(const std::filesystem::path& file,
                                                     AssetManager& decoders);
    static Result<std::shared_ptr<AssetBundle>> OpenMemory(std::vector<uint8_t> bytes, std::string name,
                                                           AssetManager& decoders);
    // Completes on the main thread; the bundle is null when the file could not be opened.
    static std::shared_ptr<BundleOpenRequest> OpenAsync(std::string file, AssetManager& decoders,
                                                        WorkerPool& workers, MainThreadQueue& mainQueue);
    // For a file that is often missing (a cache copy): null, and nothing logged, when there is no regular
    // file to open, as the open itself finds. Otherwise as Open.
    static Result<std::shared_ptr<AssetBundle>> OpenIfPresent(const std::filesystem::path& file,
                                                              AssetManager& decoders);
    // The same on a worker, which runs `standIn` in the file's place when it is missing and keeps the
    // bytes it gives (the same bundle read from elsewhere) in the request, so work that takes over from a
    // missing file needs no second turn of the workers. With `folder` set, the file lies right in it and
    // opens through the held folder.
    using StandIn = Completion<Result<std::vector<uint8_t>>()>;
    static std::shared_ptr<BundleOpenRequest> OpenIfPresentAsync(std::string file,
                                                                 std::shared_ptr<const FolderHandle> folder,
                                                                 AssetManager& decoders, WorkerPool& workers,
                                                                 MainThreadQueue& mainQueue, StandIn standIn);
    ~AssetBundle() override;

    // The file's name, or the name given to bytes opened as a bundle.
    std::string_view Name() const { return name_; }
    bool IsOpen() const;
    // The asset paths in stored order (folders left out).
    const std::vector<std::string>& GetAllAssetNames() const { return *names_; }
    // Null, with a logged error, when the bundle is closed, lacks the path or the bytes do not decode.
    std::shared_ptr<Asset> LoadAsset(std::string_view path);
    void Unload(bool unloadAllLoadedObjects);

    // As a source of the asset manager, while open.
    bool Contains(std::string_view path) const override;
    Result<std::vector<uint8_t>> Read(std::string_view path) const override;
    std::string Describe() const override { return "bundle " + std::string(name_); }
    // The asset names, still after the bundle is closed; folder entries are no assets.
    std::optional<std::span<const std::string>> Paths() const override { return *names_; }

    // Named by the whole of the archive's name, or by its last part when it names a file.
    enum class Naming : uint8_t { Whole, LastPart };
    AssetBundle(Key, std::unique_ptr<ZipArchive> archive, Naming naming, AssetManager& decoders);

private:
    friend class BundleOpenRequest;
    static Result<std::shared_ptr<AssetBundle>> FromArchive(Result<std::unique_ptr<ZipArchive>> archive,
                                                            AssetManager& decoders);
    // With `standIn` set, opens only if present, as OpenIfPresentAsync. The name stays text on its way
    // to the worker: a path object splits it into parts, which costs more than the open of a small bundle.
    static std::shared_ptr<BundleOpenRequest> StartOpen(std::string file,
                                                        std::shared_ptr<const FolderHandle> folder,
                                                        AssetManager& decoders, WorkerPool& workers,
                                                        MainThreadQueue& mainQueue, StandIn standIn);

    // The archive to read through, null once unloaded: I/O workers read the bundle as a source while the
    // main thread may unload it, so a reader holds the bundle itself while it reads.
    std::shared_ptr<const ZipArchive> Archive() const;

    // Kept until the bundle goes, open or not, since a reader may still be reading through it, so
    // readers need no lock, only the flag; the name is a part of the archive's own.
    const std::unique_ptr<ZipArchive> archive_;
    const std::string_view name_;
    std::atomic<bool> open_{true};
    AssetManager& decoders_;
    // The archive's own list of names, unless it has folder entries, which `assetNames_` leaves out.
    const std::vector<std::string>* names_;
    std::vector<std::string> assetNames_;
    // Keyed by the archive's own text of each name, which the archive keeps as long as the bundle.
    std::unordered_map<std::string_view, std::shared_ptr<Asset>> loaded_;
};

}  // namespace Engine
