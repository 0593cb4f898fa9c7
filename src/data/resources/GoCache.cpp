/*
 * Pools copies of one scene object, using the active state as the in-use mark. GetGo reuses the
 * first inactive copy in the list or has CreateGo make one, either cloned from a template loaded
 * on first need or loaded anew from the path; both routes pass through SetParam, so a reused copy
 * gets its scale and speed set again. The user must activate a copy before the next GetGo, which
 * could otherwise return the same one, and gives it back by deactivating it.
 */
#include "data/resources/GoCache.h"

#include <algorithm>

#include "data/bundles/ResourceMgr.h"
#include "data/resources/GoCacheService.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "world/effects/ParticleSize.h"
#include "engine/scene/World.h"

namespace Zeph {

void GoCache::ResolveParent() {
    // The folder is read only while no parent is held, so changing it later does not move the
    // pool.
    if (!goParent) goParent = GoCacheService::Instance().GetCacheParent(folder);
}

Engine::SceneObject* GoCache::GetGo() {
    if (Engine::SceneObject* go = GetCacheGo(list)) {
        SetParam(*go);
        return go;
    }
    return CreateGo(true);
}

void GoCache::CreateTemplate() {
    ResolveParent();
    if (goTemplate) return;
    Engine::SceneObject* loaded = ResourceMgr::GetSceneObject(path, goParent.Get(), {}, false);
    // After a failed load this stays null, so the next call tries again.
    goTemplate = loaded;
    if (loaded) templateScale = loaded->GetTransform().LocalScale();
}

// The template is not in the list and survives, so the pool can go on cloning afterwards.
void GoCache::Clear() {
    for (const auto& entry : list)
        if (Engine::SceneObject* go = entry.Get()) go->GetWorld().Destroy(*go);
    list.clear();
}

// Makes every listed copy free for reuse at once.
void GoCache::Deactive() {
    for (const auto& entry : list)
        if (Engine::SceneObject* go = entry.Get()) go->SetActive(false);
}

Engine::SceneObject* GoCache::GetCacheGo(std::vector<Engine::Ref<Engine::SceneObject>>& entries) {
    // Copies destroyed elsewhere are dropped first, because the search below dereferences each
    // entry.
    std::erase_if(entries, [](const Engine::Ref<Engine::SceneObject>& entry) { return !entry; });
    const auto free =
        std::find_if(entries.begin(), entries.end(),
                     [](const Engine::Ref<Engine::SceneObject>& entry) { return !entry->ActiveSelf(); });
    return free == entries.end() ? nullptr : free->Get();
}

Engine::SceneObject* GoCache::CreateGo(bool addList) {
    ResolveParent();
    Engine::SceneObject* go = nullptr;
    if (useTemplate) {
        CreateTemplate();
        if (Engine::SceneObject* source = goTemplate.Get()) {
            go = Engine::Runtime::Get().GetTemplates().Clone(*source);
            // A fresh copy starts at the top of the scene, where a pool without a folder leaves it for its
            // user to parent.
            if (go) go->GetTransform().SetParent(folder == ECacheFolder::None ? nullptr : goParent.Get());
        }
    } else {
        go = ResourceMgr::GetSceneObject(path, goParent.Get(), {}, false);
        // Read before SetParam changes the scale, so it is the object's own.
        if (go) templateScale = go->GetTransform().LocalScale();
    }
    if (!go) return nullptr;
    SetParam(*go);
    // A copy made without this is never reused, cleared or deactivated by the pool.
    if (addList) list.emplace_back(go);
    return go;
}

// A scale other than 1 wins over particleScale and replaces the object's own scale instead of
// multiplying it: scale 2 on a template scaled 0.5 gives 2, not 1. With scale 1 and particleScale
// 0 the template's scale is restored, undoing what the last user set. A particleSpeed of 0 or less
// leaves the speeds alone.
void GoCache::SetParam(Engine::SceneObject& go) const {
    if (scale != 1)
        go.GetTransform().SetLocalScale(Engine::Vector3(scale, scale, scale));
    else if (particleScale != 0)
        go.GetOrAddComponent<ParticleSize>().Init(particleScale);
    else
        go.GetTransform().SetLocalScale(templateScale);
    if (particleSpeed > 0)
        for (Engine::ParticleSystem* particles : go.GetComponentsInChildren<Engine::ParticleSystem>(true))
            particles->simulationSpeed = particleSpeed;
}

}  // namespace Zeph
