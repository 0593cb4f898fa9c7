/*
 * Turns resource paths into bundle loads through AssetBundleSystem and makes live copies of object
 * templates from them. Synchronous and asynchronous loads share one counter and one clock, but
 * only a synchronous load acts on them and has the engine free unused assets. That freeing
 * restarts both, so the limits run from the last clear.
 */
#include "data/bundles/ResourceMgr.h"

#include <algorithm>

#include "data/bundles/AssetBundleSystem.h"
#include "diagnostics/KSLogger.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Zeph {

namespace {

// The limit must be exceeded: the 201st load since a clear triggers the freeing if it is
// synchronous, otherwise the next synchronous one does.
constexpr int kLoadsBetweenClears = 200;
constexpr double kSecondsBetweenClears = 120.0;

std::string BundlePath(std::string_view path) {
    return std::string(ResourceMgr::RES_FOR_AB_PATH) + std::string(path);
}

}  // namespace

bool ResourceMgr::SystemReady() {
    if (AssetBundleSystem::Instance()) return true;
    Kestrel::KSLogger::LogError("AssetBundleManager haven't init");
    return false;
}

double ResourceMgr::Now() {
    return Engine::Time::TimeSinceStart();
}

double ResourceMgr::ClearTime() {
    // The clock starts at its first use, so time spent before any load does not count towards the
    // limit.
    if (!_clearTime) _clearTime = Now();
    return *_clearTime;
}

std::shared_ptr<AssetBundleInfo> ResourceMgr::LoadSync(std::string_view path) {
    if (!SystemReady()) return nullptr;
    ++_loadABCount;
    // Freeing comes before the load, so the asset about to be loaded cannot be swept before the
    // caller holds it.
    if (_loadABCount > kLoadsBetweenClears || Now() - ClearTime() > kSecondsBetweenClears)
        UnloadUnusedAssets();
    return AssetBundleSystem::Instance()->LoadSync(BundlePath(path));
}

std::shared_ptr<AssetBundleLoader> ResourceMgr::LoadAsync(std::string_view path,
                                                          LoadAssetCompleteHandler handler) {
    if (!SystemReady()) return nullptr;
    ClearTime();
    ++_loadABCount;
    return AssetBundleSystem::Instance()->LoadAsync(BundlePath(path), std::move(handler));
}

Engine::SceneObject* ResourceMgr::GetSceneObject(std::string_view path, Engine::Transform* parent,
                                                 std::string_view name, bool active) {
    const auto info = LoadSync(path);
    Engine::SceneObject* copy = info ? info->Instantiate(active) : nullptr;
    if (!copy) return nullptr;
    if (!name.empty()) copy->SetName(std::string(name));
    if (parent) {
        Engine::Transform& transform = copy->GetTransform();
        // Parent first: the local position and scale below are relative to whichever parent is
        // set.
        transform.SetParent(parent, true);
        transform.SetLocalPosition(Engine::Vector3::Zero());
        transform.SetLocalScale(Engine::Vector3::One());
    }
    return copy;
}

void ResourceMgr::UnloadUnusedAssets() {
    Engine::Runtime::Get().GetAssets().FreeUnused();
    // Logged before the reset, which would turn the count into 0.
    Engine::Log::Info("UnloadUnusedAssets，loadABCount = " + std::to_string(_loadABCount));
    ResetUnloadRes();
}

void ResourceMgr::ResetUnloadRes() {
    _loadABCount = 0;
    _clearTime = Now();
}

bool ResourceMgr::CancelLoad(const std::shared_ptr<AssetBundleLoader>& loader,
                             const LoadAssetCompleteHandler& handler) {
    if (!loader || loader->onComplete.empty()) return false;
    const auto it = std::find(loader->onComplete.begin(), loader->onComplete.end(), handler);
    // A handler that is not in the list still gives true.
    if (it != loader->onComplete.end()) loader->onComplete.erase(it);
    return true;
}

}  // namespace Zeph
