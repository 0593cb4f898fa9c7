#pragma once
// A pool of copies of one template from the bundles. A copy is free while its own active flag is off:
// a user takes one (it comes back inactive), activates it, and gives it back by deactivating it. Copies
// are reused while alive and destroyed together by Clear; there is no upper bound. Main thread only.

#include <string>
#include <vector>

#include "data/resources/ECacheFolder.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zeph {

class GoCache {
public:
    virtual ~GoCache() = default;

    // A free copy with the pool's settings applied, else a new one; null when the template does not load.
    virtual Engine::SceneObject* GetGo();
    // Loads the template once, inactive, under the pool's folder.
    virtual void CreateTemplate();
    // Destroys every copy still alive; the template stays.
    virtual void Clear();
    // Frees every copy still alive.
    virtual void Deactive();

    // The first free entry; entries destroyed from outside leave the list on the way.
    Engine::SceneObject* GetCacheGo(std::vector<Engine::Ref<Engine::SceneObject>>& entries);
    Engine::SceneObject* CreateGo(bool addList);
    // The pool's scale (the template's when 1, unless a particle scale resizes the copy) and particle speed.
    void SetParam(Engine::SceneObject& go) const;

    std::string path;  // the template's bundle path
    ECacheFolder folder = ECacheFolder::None;
    bool useTemplate = true;  // false: every copy is loaded from the bundle
    float scale = 1;
    float particleScale = 0;  // not 0 (with scale 1): the particle size every take is given
    float particleSpeed = 0;  // above 0: the simulation speed of the copies' particle systems
    Engine::Ref<Engine::SceneObject> goTemplate;
    Engine::Vector3 templateScale = Engine::Vector3::Zero();
    std::vector<Engine::Ref<Engine::SceneObject>> list;  // every copy made, in creation order
    Engine::Ref<Engine::Transform> goParent;             // the folder, resolved on first use

private:
    void ResolveParent();
};

}  // namespace Zeph
