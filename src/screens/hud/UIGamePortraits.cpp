// The speakers' portraits: made once per character and kept for the scene, hidden at scale zero.

#include "core/util/ZephHelper.h"
#include "data/bundles/ResourceMgr.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "screens/hud/UIGame.h"

namespace Zeph {

// Returns the live portrait for the character if there is one. An entry whose reference has gone
// empty falls through, and the new component overwrites it. Null means there is no parent node, no
// template could be loaded, or the object has no portrait component.
ModelExpressPortrait* UIGame::CreatePortrait(int32_t characterId) {
    if (const auto it = modelDic.find(characterId); it != modelDic.end())
        if (ModelExpressPortrait* kept = it->second.Get()) return kept;
    Engine::SceneObject* node = portrait.Get();
    if (!node) return nullptr;
    Engine::Transform* parent = &node->GetTransform();
    const std::string name = ZephHelper::GetCharacterName(characterId);
    const std::string own = "Animation\\Role\\" + name + "\\" + name + kPortraitSuffix + ".template";
    Engine::SceneObject* object = ResourceMgr::GetSceneObject(own, parent);
    // The fallback is given the character's name plus the suffix, the same string DestroyPortrait
    // searches for among the children.
    if (!object) object = ResourceMgr::GetSceneObject(kCommonPortrait, parent, name + kPortraitSuffix);
    if (!object) return nullptr;
    Engine::Transform& transform = object->GetTransform();
    transform.SetLocalPosition(Engine::Vector3::Zero());
    transform.SetLocalRotation(Engine::Quaternion::Identity());
    transform.SetLocalScale(Engine::Vector3::Zero());
    auto* component = object->GetComponent<ModelExpressPortrait>();
    if (!component) {
        // A template without a portrait component is no portrait; it would only stay in the way.
        Engine::Runtime::Get().GetWorld().DestroyImmediate(*object);
        return nullptr;
    }
    component->Init(characterId);
    modelDic[characterId] = component;
    return component;
}

// Keeps one current speaker: a change hides the old portrait before the new one is fetched or
// built, so a failed creation leaves no speaker set.
void UIGame::PlayExpress(const PortraitExpress& express) {
    ModelExpressPortrait* current = currentPortrait.Get();
    if (current && current->characterId == express.characterId) {
        // Needed even for the same speaker, because HidePortrait hides the portraits but leaves
        // currentPortrait set.
        current->Display(true);
        current->PlayExpress(express.express);
        return;
    }
    if (current) current->Display(false);
    currentPortrait.Reset();
    // An id of zero or below means no speaker: the previous portrait is already hidden and nothing
    // replaces it.
    if (express.characterId <= 0) return;
    ModelExpressPortrait* next = CreatePortrait(express.characterId);
    if (!next) return;
    currentPortrait = next;
    next->Display(true);
    next->PlayExpress(express.express);
}

// Finds the portrait by its node name, not through modelDic; when no such node exists, the map is
// left untouched.
void UIGame::DestroyPortrait(int32_t characterId) {
    Engine::SceneObject* node = portrait.Get();
    Engine::Transform* found = node ? ZephHelper::FindChildNode(
                                          &node->GetTransform(), ZephHelper::GetCharacterName(characterId) + kPortraitSuffix)
                                    : nullptr;
    if (!found) return;
    Engine::Runtime::Get().GetWorld().Destroy(found->GetSceneObject());
    // With the entry gone, the next CreatePortrait for this character builds a new object instead
    // of looking up the destroyed one.
    modelDic.erase(characterId);
}

// Goes through the whole map, not just the current speaker, and keeps the objects so that a later
// PlayExpress can show them again without loading.
void UIGame::HidePortrait() {
    for (auto& [id, kept] : modelDic)
        if (ModelExpressPortrait* shown = kept.Get()) shown->Display(false);
}

}  // namespace Zeph
