#pragma once
// One pending asynchronous load of a resource pool. Shared: the pool and the requester both hold it.
// The loader only ever holds it weakly, and a LoadInfo that goes takes its handler off the loader.

#include <functional>
#include <memory>
#include <string_view>

#include "data/bundles/AssetBundleInfo.h"
#include "data/bundles/AssetBundleLoader.h"

namespace Engine {
class Asset;
class SceneObject;
}  // namespace Engine

namespace Zeph {

class LoadInfo : public std::enable_shared_from_this<LoadInfo> {
public:
    using Callback = std::function<void(Engine::SceneObject*)>;

    LoadInfo() = default;
    ~LoadInfo();
    LoadInfo(const LoadInfo&) = delete;
    LoadInfo& operator=(const LoadInfo&) = delete;

    void LoadAsync(std::string_view path);
    // Keeps the record and hands itself to the pool's completion step, once.
    void LoadAssetComplete(const std::shared_ptr<AssetBundleInfo>& info);
    std::shared_ptr<Engine::Asset> getObject() const;
    // Neither the requester nor the pool hears of the load afterwards.
    void cancelLoad();

    std::shared_ptr<AssetBundleLoader> _assetBundleLoader;
    Callback _callBack;
    std::function<void(LoadInfo&)> _callbackToResourcePool;
    std::shared_ptr<AssetBundleInfo> _abi;

private:
    LoadAssetCompleteHandler handler_;
};

}  // namespace Zeph
