/*
 * Links one bundle load to the pool's completion step, and cuts that link on cancel or
 * destruction.
 */
#include "data/bundles/LoadInfo.h"

#include "data/bundles/ResourceMgr.h"

namespace Zeph {

LoadInfo::~LoadInfo() {
    cancelLoad();
}

void LoadInfo::LoadAsync(std::string_view path) {
    // Held weakly because this object stores the handler: a shared capture would keep it alive
    // through itself. A shared_ptr must already own the object, or the lock fails and the result
    // is dropped.
    handler_ = [weak = weak_from_this()](const std::shared_ptr<AssetBundleInfo>& info) {
        if (auto self = weak.lock()) self->LoadAssetComplete(info);
    };
    _assetBundleLoader = ResourceMgr::LoadAsync(path, handler_);
}

void LoadInfo::LoadAssetComplete(const std::shared_ptr<AssetBundleInfo>& info) {
    _abi = info;
    if (!_callbackToResourcePool) return;
    const auto keep = weak_from_this().lock();  // the pool lets go of it in this step
    const auto step = std::move(_callbackToResourcePool);
    _callbackToResourcePool = nullptr;
    step(*this);
}

std::shared_ptr<Engine::Asset> LoadInfo::getObject() const {
    return _abi ? _abi->mainObject() : nullptr;
}

void LoadInfo::cancelLoad() {
    if (_assetBundleLoader) {
        // Passes the same handler that LoadAsync registered, which is why it is kept as a member.
        ResourceMgr::CancelLoad(_assetBundleLoader, handler_);
        _assetBundleLoader.reset();
    }
    _callBack = nullptr;
    _callbackToResourcePool = nullptr;
    _abi.reset();
}

}  // namespace Zeph
