#pragma once
// The subsystem that keeps one resource pool per bundle path, hands out copies of the pooled resource
// at once or through a request, and forgets a pool once it has gone unrequested for its existence time.
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/loop/GameSubSystem.h"
#include "core/util/SingletonNewFirst.h"
#include "data/bundles/KSResourceRequest.h"
#include "data/bundles/ResourcePool.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Asset;
class SceneObject;
}  // namespace Engine

namespace Zeph {

class ResourcePoolSystem final : public Kestrel::SingletonNewFirst<ResourcePoolSystem>,
                                 public Kestrel::GameSubSystem {
public:
    // A new copy of the path's resource, loaded at the first call; null (and an error line) when the path
    // does not load. It does not count as a request: the pool still goes after its existence time.
    Engine::SceneObject* getObject(std::string_view name);
    // A copy of obj at the top of the active scene, or null when obj is no object template.
    Engine::SceneObject* spawn(const std::shared_ptr<Engine::Asset>& obj);
    // A request on the path's pool, made at once when missing; callback gets its own copy once loaded.
    std::shared_ptr<KSResourceRequest> requestResource(std::string_view name, ResourcePool::Callback callback,
                                                       std::shared_ptr<KSResourceRequest>& resourceRequest);

    // Makes the inactive holder object "ResourcePool".
    void init() override;
    // Drops the pools that went idle.
    void update(float deltaTime) override;

    // The pool of a path, null when there is none.
    const ResourcePool* FindPool(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<ResourcePool>, std::less<>> _pool;
    Engine::Ref<Engine::SceneObject> _root;
};

}  // namespace Zeph
