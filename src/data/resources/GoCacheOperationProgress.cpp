/*
 * Takes a copy from the base pool and places it afresh on each take, so a reused copy does not
 * keep an earlier position.
 */
#include "data/resources/GoCacheOperationProgress.h"

#include "core/startup/ZephConfig.h"
#include "engine/scene/SceneObject.h"
#include "ui/UIService.h"

namespace Zeph {

Engine::SceneObject* GoCacheOperationProgress::GetGo() {
    Engine::SceneObject* go = GoCache::GetGo();
    if (!go) return nullptr;
    Engine::Transform& transform = go->GetTransform();
    Engine::SceneObject* root = UIService::Instance().UiRoot();
    // The parent is set first, since the scale and position below are relative to it.
    transform.SetParent(root ? &root->GetTransform() : nullptr, false);
    transform.SetLocalScale(Engine::Vector3::One());
    transform.SetLocalPosition({0, ZephConfig::HandheldMode() ? -200.0f : -300.0f, 0});
    return go;
}

}  // namespace Zeph
