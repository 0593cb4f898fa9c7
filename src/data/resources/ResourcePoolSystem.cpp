/*
 * Maps each bundle path to a ResourcePool and serves copies in two ways. getObject loads the
 * resource synchronously when the path has no pool yet and copies it at once, while
 * requestResource ties a callback to the pool through a KSResourceRequest. The update step asks
 * each pool whether it is still wanted and drops those that say no, so a later call for that path
 * starts with a new pool.
 */
#include "data/resources/ResourcePoolSystem.h"

#include <vector>

#include "core/loop/Main.h"
#include "data/bundles/AssetBundleInfo.h"
#include "data/bundles/ResourceMgr.h"
#include "diagnostics/KSLogger.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Zeph {

Engine::SceneObject* ResourcePoolSystem::getObject(std::string_view name) {
    auto found = _pool.find(name);
    if (found == _pool.end()) {
        const auto info = ResourceMgr::LoadSync(name);
        // Nothing is stored on failure, so the next call for this path tries to load again and
        // logs again.
        if (!info) {
            Kestrel::KSLogger::LogError("can't load " + std::string(name));
            return nullptr;
        }
        auto pool = std::make_unique<ResourcePool>(std::string(name));
        pool->Resource = info->mainObject();
        found = _pool.emplace(std::string(name), std::move(pool)).first;
    }
    // requestResource adds pools without setting Resource itself, so a pool found here can lack
    // one; the result is then null with no error line.
    return found->second->Resource ? spawn(found->second->Resource) : nullptr;
}

Engine::SceneObject* ResourcePoolSystem::spawn(const std::shared_ptr<Engine::Asset>& obj) {
    return AssetBundleInfo::CopyOf(obj);
}

std::shared_ptr<KSResourceRequest> ResourcePoolSystem::requestResource(
    std::string_view name, ResourcePool::Callback callback,
    std::shared_ptr<KSResourceRequest>& resourceRequest) {
    auto found = _pool.find(name);
    if (found == _pool.end())
        found = _pool.emplace(std::string(name), std::make_unique<ResourcePool>(std::string(name))).first;
    // The request is built on a reference to the pool. The map holds pools by pointer, so adding
    // or removing other entries does not move this one.
    resourceRequest = std::make_shared<KSResourceRequest>(*found->second, std::move(callback));
    return resourceRequest;
}

void ResourcePoolSystem::init() {
    Engine::World& world = Engine::Runtime::Get().GetWorld();
    Engine::SceneObject& root = world.CreateObject("ResourcePool");
    if (Kestrel::Main* main = Kestrel::Main::Get())
        root.GetTransform().SetParent(&main->GetTransform());
    else
        world.KeepAlive(root);
    root.SetActive(false);
    _root = &root;
}

void ResourcePoolSystem::update(float deltaTime) {
    // Names are collected first because erasing an entry inside the loop would invalidate the
    // iterator the loop stands on.
    std::vector<std::string> idle;
    for (const auto& [name, pool] : _pool)
        if (!pool->update(deltaTime)) idle.push_back(name);
    for (const auto& name : idle) _pool.erase(name);
}

const ResourcePool* ResourcePoolSystem::FindPool(std::string_view name) const {
    const auto found = _pool.find(name);
    return found == _pool.end() ? nullptr : found->second.get();
}

}  // namespace Zeph
