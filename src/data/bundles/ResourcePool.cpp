/*
 * Serves every request of a path from one kept resource; until that is there, each request runs
 * its own LoadInfo, whose completion fills Resource and hands out a copy. A request also restarts
 * the age that update adds up.
 */
#include "data/bundles/ResourcePool.h"

#include <algorithm>

#include "core/tasks/NextFrameTask.h"
#include "core/tasks/TaskSystem.h"

namespace Zeph {

ResourcePool::~ResourcePool() {
    for (const auto& info : _loadingInfo) info->cancelLoad();
}

bool ResourcePool::update(float deltaTime) {
    _curTime += deltaTime;
    return _curTime < ExistTime;
}

void ResourcePool::request(Callback callback, std::shared_ptr<LoadInfo>& loadInfo) {
    _curTime = 0;
    loadInfo = std::make_shared<LoadInfo>();
    if (Resource && callback) {
        // The task holds its own reference to the resource, so the copy can still be made if the
        // pool is dropped before the next frame.
        TaskSystem::Get().addTask(std::make_shared<Kestrel::NextFrameTask>(
            [resource = Resource, callback = std::move(callback)](const std::vector<std::any>&) {
                callback(AssetBundleInfo::CopyOf(resource));
            },
            std::vector<std::any>{}));
        return;
    }
    loadInfo->_callBack = std::move(callback);
    loadInfo->_callbackToResourcePool = [this](LoadInfo& info) { loadComplete(info); };
    loadInfo->LoadAsync(Path);
    _loadingInfo.push_back(loadInfo);
}

void ResourcePool::cancelLoad(const Callback& /*callback*/, LoadInfo& loadInfo) {
    loadInfo.cancelLoad();
}

void ResourcePool::loadComplete(LoadInfo& info) {
    Resource = info.getObject();
    if (info._callBack) {
        // Moved out and cleared before the call, so it cannot run twice.
        const Callback callback = std::move(info._callBack);
        info._callBack = nullptr;
        callback(AssetBundleInfo::CopyOf(Resource));
    }
    // Done last, because this list may hold the final reference to `info`.
    std::erase_if(_loadingInfo, [&info](const auto& waiting) { return waiting.get() == &info; });
}

}  // namespace Zeph
