#pragma once
// Base of the story hub's five sub-managers: plain objects that the hub passes the engine's calls on to.

#include <memory>

namespace Zeph {

class SceneProxy;

class SubMgr {
public:
    virtual ~SubMgr() = default;

    // Creation: fetches the live progress holder.
    virtual void OnCreated();
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDestroyed() {}

    // Null when the facade holds no progress holder.
    std::shared_ptr<SceneProxy> sceneProxy;
};

}  // namespace Zeph
