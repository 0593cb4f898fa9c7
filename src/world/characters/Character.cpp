#include "world/characters/Character.h"

#include <fmt/format.h>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/bundles/ResourceMgr.h"
#include "diagnostics/LogOutService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIFieldTypes.h"
#include "engine/ui/canvas/Canvas.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/maps/SceneTriggerEvent.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {
constexpr std::string_view kRoleParent = "Templates\\Characters\\RoleParent.template";

// The first two characters asking for a numbered layer get layers 1 and 2, the rest share layer 0.
std::string NumberedLayer(const std::string& layer) {
    const MapMgr* maps = GameFacade::GetMapMgr();
    const int32_t count = maps ? maps->characterCount : 0;
    return layer + (count == 0 ? "1" : count == 1 ? "2" : "0");
}
}  // namespace

const Engine::ClassInfo& Character::StaticClass() {
    static const auto info = Engine::ComponentClass<Character>("Zeph.Character")
                                 .Field<&Character::hasModel>("hasModel")
                                 .Field<&Character::directionX>("directionX")
                                 .Field<&Character::headPos>("headPos")
                                 .Field<&Character::defaultSortingLayer>("defaultSortingLayer")
                                 .Field<&Character::sortingLayer>("sortingLayer")
                                 .Field<&Character::sortOrderOffset>("sortOrderOffset")
                                 .Field<&Character::characterTag>("characterTag")
                                 .Field<&Character::bgmId>("bgmId")
                                 .Field<&Character::characterId>("CharacterId")
                                 .Field<&Character::characterName>("CharacterName")
                                 .Build();
    return *info;
}

void Character::OnCreated() {
    SetParam();
    GetSceneObject().SetTag(characterTag);
    if (hasModel) InitRoot();
    sortingLayer = defaultSortingLayer.empty() ? NumberedLayer(sortingLayer) : defaultSortingLayer;
    SetFocus(false);
    // The black home is drawn at a scale the light effect must not take.
    if (MapMgr::nowMapId == EGameMap::纯黑家)
        if (Engine::Transform* light = GetTransform().Find("光效"))
            light->SetLocalScale(Engine::Vector3::One());
    if (auto* trigger = GetSceneObject().GetComponent<SceneTriggerEvent>()) trigger->mapId = MapMgr::nowMapId;
    OnAwake();
}

void Character::InitRoot() {
    if (!modelParent) modelParent = GetTransform().Find("Model");
    if (!modelParent)
        if (Engine::SceneObject* root = ResourceMgr::GetSceneObject(kRoleParent, &GetTransform(), "Model"))
            modelParent = &root->GetTransform();
    if (!modelParent) return;
    modelHead = ZephHelper::FindChildNode(modelParent.Get(), "Head");
    if (!modelHead) return;
    modelHead->SetLocalPosition(headPos);
    if (auto* chart = modelHead->GetSceneObject().GetComponent<Engine::SpriteRenderer>())
        chart->SetEnabled(ZephConfig::chartEnable);
}

void Character::OnFirstFrame() {
    if (bgmId != 0 && AudioSystem::haveInstance())
        bgmAudio = AudioSystem::Get().PlayClipByVolumePercent(bgmId, 1, true, EAudioType::音效, -1);
    Log("创建");
    OnStart();
}

void Character::OnStart() {
    rootSortingOrder = static_cast<int32_t>(GetTransform().Position().z * -100.0f);
    if (modelHead)
        if (auto* canvas = modelHead->GetSceneObject().GetComponent<Engine::Canvas>())
            canvas->SetSortingLayerName(sortingLayer);
    isStart = true;
}

std::string Character::GetPuppet2DPath() const {
    return "Animation\\" + CharacterName() + "\\puppet2D.template";
}

std::string Character::GetRig2DPath() const {
    return "Animation\\" + CharacterName() + "\\rig2D.template";
}

void Character::OffsetHead(float x, float y, float z) {
    if (modelHead) modelHead->SetLocalPosition(headPos + Engine::Vector3{x, y, z});
}

void Character::HandleDestroy() {
    if (Engine::AudioSource* sound = bgmAudio.Get())
        GetSceneObject().GetWorld().Destroy(sound->GetSceneObject());
    Kestrel::Game::Notify("CV_PORTRAIT_DESTROY", CharacterId());
}

void Character::SetScale(float scale) {
    characterScale = scale;
    GetTransform().SetLocalScale({scale, scale, scale});
    Log("缩放" + fmt::format("{}", scale));
}

Engine::Vector3 Character::GetFixedPos(float x, float y, float z) const {
    const bool leading = sortingLayer.find("LeadingRole") != std::string::npos;
    return {x, leading ? y : y + ZephConfig::mapRoleOffsetY, z + ZephConfig::mapZ};
}

void Character::Log(const std::string& text) const {
    LogOutService::Instance().LogInfo(GetSceneObject().Name() + text, Engine::LogType::Log);
}

void Character::LogDebug(const std::string& text) const {
    LogOutService::Instance().LogDebug(GetSceneObject().Name() + text);
}

}  // namespace Zeph
