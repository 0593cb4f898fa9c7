#pragma once
// One pooled resource of a path: loaded once, then copied for every request. The resource pool system
// owns the pools and drops a pool once it has gone unrequested for its existence time.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/bundles/LoadInfo.h"

namespace Engine {
class Asset;
}

namespace Zeph {

class ResourcePool {
public:
    using Callback = LoadInfo::Callback;

    explicit ResourcePool(std::string path) : Path(std::move(path)) {}
    // Requests still waiting are cancelled: their loads must not reach a pool that is gone.
    ~ResourcePool();
    ResourcePool(const ResourcePool&) = delete;
    ResourcePool& operator=(const ResourcePool&) = delete;

    // True while the time since the last request is below ExistTime.
    bool update(float deltaTime);
    // With the resource loaded, the callback gets a copy in the next frame's task tick; otherwise the
    // path loads and the callback gets a copy once it has.
    void request(Callback callback, std::shared_ptr<LoadInfo>& loadInfo);
    void cancelLoad(const Callback& callback, LoadInfo& loadInfo);

    std::shared_ptr<Engine::Asset> Resource;
    std::string Path;
    float ExistTime = 15.0f;

private:
    void loadComplete(LoadInfo& info);

    float _curTime = 0;
    std::vector<std::shared_ptr<LoadInfo>> _loadingInfo;
};

}  // namespace Zeph
