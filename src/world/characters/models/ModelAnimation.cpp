/*
 * Gives a model its character, its look and its visibility, and carries events from its clips back
 * to the character. Init has to come first, because it stores the owner and the scale that the
 * other methods rely on. ChangeSkin gathers map, weather, lamp and map motion, lets ChooseSkin
 * pick a look and hands that to the virtual SetSkin, where a derived model applies it.
 */
#include "world/characters/models/ModelAnimation.h"

#include <algorithm>
#include <string_view>

#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "story/GameFacade.h"
#include "story/maps/Map.h"
#include "story/maps/MapMgr.h"
#include "world/characters/RoleCharacter.h"
#include "world/characters/models/SkinChoice.h"

namespace Zeph {

namespace {

// The picture a character's template shows until a model draws it: a direct child of the model root.
constexpr std::string_view kStillPicture = "Body";

// Without a loaded save the lamp reads 0, which ChooseSkin takes as off.
int32_t LiveLampState() {
    const auto& proxy = SaveService::Instance().sceneProxy;
    return proxy && proxy->saveData ? proxy->saveData->lampState : 0;
}

int32_t CurrentMapMotion() {
    const MapMgr* maps = GameFacade::GetMapMgr();
    return maps && maps->nowMap ? maps->nowMap->currentMotion : static_cast<int32_t>(EMapMotion::None);
}

}  // namespace

const Engine::ClassInfo& ModelAnimation::StaticClass() {
    static const auto info = Engine::ComponentClass<ModelAnimation>("Zeph.ModelAnimation").Build();
    return *info;
}

void ModelAnimation::Init(Character& owner) {
    character = &owner;
    // Read before anything here can zero the scale; DisplayModel restores exactly this value, so a
    // scale set later is lost at the next hide and show.
    modelScale = GetTransform().LocalScale();
    if (DrawsSkeleton()) HideStillPicture(owner);
    // Virtual SetSkin runs from here, so a derived class must have its parts ready before it calls
    // this Init.
    ChangeSkin();
    if (auto* role = dynamic_cast<RoleCharacter*>(&owner)) role->SetState(ERoleState::闲置, {});
}

bool ModelAnimation::DrawsSkeleton() const {
    const auto skeletons = GetSceneObject().GetComponentsInChildren<Engine::SkeletonAnimation>(true);
    return std::any_of(skeletons.begin(), skeletons.end(), [](const Engine::SkeletonAnimation* s) { return s->Valid(); });
}

void ModelAnimation::HideStillPicture(const Character& owner) const {
    const Engine::Transform* root = owner.modelParent.Get();
    if (!root) return;
    // Only direct children are checked, and the model itself is passed over, so a model that
    // happens to be called \"Body\" does not switch itself off.
    for (Engine::Transform* child : root->Children())
        if (child != &GetTransform() && child->GetSceneObject().Name() == kStillPicture)
            child->GetSceneObject().SetActive(false);
}

void ModelAnimation::ChangeSkin() {
    SetSkin(ChooseSkin(MapMgr::nowMapId, static_cast<int32_t>(MapMgr::weatherCur), LiveLampState(),
                       CurrentMapMotion()));
}

void ModelAnimation::DisplayModel(bool show) {
    // Repeated calls with the same value leave the scale alone; showFlag starts true, so a first
    // call with true changes nothing.
    if (show == showFlag) return;
    showFlag = show;
    GetTransform().SetLocalScale(show ? modelScale : Engine::Vector3::Zero());
}

void ModelAnimation::BackToDefaultState() {
    // The cast gives null both for a missing character and for one that is not a RoleCharacter, so
    // neither case needs its own check.
    if (auto* role = dynamic_cast<RoleCharacter*>(character.Get())) role->BackToDefaultState();
}

void ModelAnimation::PlayMotion(int32_t motion) {
    // Goes through the character, not through this model's own two-argument PlayMotion, and at
    // speed 1.
    if (Character* owner = character.Get()) owner->PlayMotion(static_cast<EMotion>(motion), 1);
}

void ModelAnimation::Log(const std::string& text) const {
    if (const Character* owner = character.Get())
        owner->Log(text);
    else
        LogOutService::Instance().LogInfo(text, Engine::LogType::Log);
}

// Event names must match exactly; other events are ignored. PlayMotion takes its motion number
// from the event's integer.
void ModelAnimation::OnClipEvent(const Engine::SkeletonEvent& event) {
    if (event.name == "BackToDefaultState")
        BackToDefaultState();
    else if (event.name == "PlayMotion")
        PlayMotion(event.intValue);
}

}  // namespace Zeph
