/*
 * Base for everything that stands on a map as a character. OnCreated configures the object and
 * finds or builds its model root; the first frame then runs OnStart, which derives the sorting
 * order. Subclasses hook in through SetParam, OnAwake and OnStart, calling the base version first
 * where they extend it.
 */
#include "world/characters/Character.h"

#include <fmt/format.h>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/bundles/ResourceMgr.h"
#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIFieldTypes.h"

namespace Zeph {

namespace {
constexpr std::string_view kRoleParent = "Templates\\Characters\\RoleParent.template";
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
                                 .Field<&Character::characterId>("CharacterId")
                                 .Field<&Character::characterName>("CharacterName")
                                 .Build();
    return *info;
}

void Character::OnCreated() {
    // Comes first because the tag, hasModel, headPos and the default layer are all read below.
    // OnAwake comes last, so overrides find the model root in place.
    SetParam();
    GetSceneObject().SetTag(characterTag);
    if (hasModel) InitRoot();
    if (!defaultSortingLayer.empty()) sortingLayer = defaultSortingLayer;
    SetFocus(false);
    OnAwake();
}

void Character::InitRoot() {
    // A "Model" child already on the object is reused; the template is loaded only without one. If
    // that fails too, the character goes on without a model root.
    if (!modelParent) modelParent = GetTransform().Find("Model");
    if (!modelParent)
        if (Engine::SceneObject* root = ResourceMgr::GetSceneObject(kRoleParent, &GetTransform(), "Model"))
            modelParent = &root->GetTransform();
    if (!modelParent) return;
    modelHead = ZephHelper::FindChildNode(modelParent.Get(), "Head");
    if (modelHead) modelHead->SetLocalPosition(headPos);
}

void Character::OnFirstFrame() {
    Log("创建");
    OnStart();
}

void Character::OnStart() {
    // A greater z gives a lower order: z 1.5 becomes -150. The cast cuts toward zero, so depths
    // less than 0.01 apart can share an order.
    rootSortingOrder = static_cast<int32_t>(GetTransform().Position().z * -100.0f);
    isStart = true;
}

void Character::HandleDestroy() {
    Kestrel::Game::Notify("CV_PORTRAIT_DESTROY", CharacterId());
}

std::string Character::GetPuppet2DPath() const {
    // For a character named "Cat" this gives Animation\Cat\puppet2D.template, so the name must
    // match its asset folder.
    return "Animation\\" + CharacterName() + "\\puppet2D.template";
}

std::string Character::GetRig2DPath() const {
    return "Animation\\" + CharacterName() + "\\rig2D.template";
}

void Character::SetScale(float scale) {
    characterScale = scale;
    GetTransform().SetLocalScale({scale, scale, scale});
    Log("缩放" + fmt::format("{}", scale));
}

Engine::Vector3 Character::GetFixedPos(float x, float y, float z) const {
    // Matches "LeadingRole1" and "LeadingRole2" alike. Such characters keep their y, while the
    // others are shifted by the map's role offset; z is shifted for both.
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
