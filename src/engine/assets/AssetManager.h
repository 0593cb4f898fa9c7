#pragma once
// Loads assets by path from its sources (first source that has the path wins), synchronously or on a
// worker thread, and keeps them by path until nothing else holds them.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/AssetSourceIndex.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Result.h"

namespace Engine {

class WorkerPool;
class MainThreadQueue;

class AssetRequest final : public AsyncOperation {
public:
    explicit AssetRequest(std::string path) : path_(std::move(path)) {}
    const std::string& Path() const { return path_; }
    const std::shared_ptr<Asset>& GetAsset() const { return asset_; }

private:
    friend class AssetManager;
    std::string path_;
    std::shared_ptr<Asset> asset_;
};

class AssetManager {
public:
    // Turns a file's bytes into an asset; an error names what is wrong with the bytes.
    using Decoder =
        std::function<Result<std::shared_ptr<Asset>>(const std::string& path, std::vector<uint8_t> bytes)>;

    AssetManager(WorkerPool& workers, MainThreadQueue& mainQueue);

    void AddSource(std::shared_ptr<const AssetSource> source);
    void RemoveSource(const AssetSource& source);
    // By file extension including the dot (".template"); files without a decoder load as text assets.
    void RegisterDecoder(std::string extension, Decoder decoder);

    bool Exists(std::string_view path) const;
    // Null (and a logged error) when the path is missing or its bytes cannot be decoded.
    std::shared_ptr<Asset> Load(std::string_view path);
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        auto asset = Load(path);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) ReportWrongKind(*asset);
        return typed;
    }
    // Reads on a worker thread; decodes and completes on the main thread.
    std::shared_ptr<AssetRequest> LoadAsync(std::string path);

    // Turns bytes read elsewhere (a bundle) into an asset with the decoder of the path's extension.
    Result<std::shared_ptr<Asset>> Decode(const std::string& path, std::vector<uint8_t> bytes) const;

    std::vector<std::shared_ptr<Asset>> Loaded(AssetKind kind) const;
    // Frees assets only the manager still holds; returns how many.
    size_t FreeUnused();

private:
    std::shared_ptr<const AssetSource> SourceFor(std::string_view path) const;
    std::shared_ptr<Asset> Keep(const std::string& path, Result<std::shared_ptr<Asset>> decoded);
    void ReportWrongKind(const Asset& asset) const;

    WorkerPool& workers_;
    MainThreadQueue& mainQueue_;
    mutable std::mutex sourcesMutex_;  // sources are read from workers
    mutable AssetSourceIndex sources_;  // indexes on lookup
    std::unordered_map<std::string, Decoder> decoders_;
    std::unordered_map<std::string, std::shared_ptr<Asset>> loaded_;
};

}  // namespace Engine
