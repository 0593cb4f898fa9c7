/*
 * Sets up a crowd walker and decides what interrupts its walk. SetParam takes the NPC values
 * first, then fits head and layer to the id and map and rolls whether this one likes to chat.
 * HandleTriggerEnter later reads that roll, the id and the current AI state to choose between
 * staying and chatting. SetAIParam only stores the walk and marks it as walking.
 */
#include "world/characters/Passerby.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "story/maps/MapMgr.h"
#include "story/movies/operations/CharacterOperation.h"
#include "world/ai/PasserbyAIPolicy.h"
#include "world/characters/IdleVariation.h"

namespace Zeph {

namespace {

// Ids the crowd does not know keep the head their template gives.
Engine::Vector3 HeadOf(ENpcId id, Engine::Vector3 preset) {
    switch (id) {
        case ENpcId::男学生1:
        case ENpcId::男学生2:
        case ENpcId::大妈:
        case ENpcId::男学生3:
            return {0, 5.1f, 0};
        case ENpcId::女学生1:
        case ENpcId::女学生2:
        case ENpcId::女学生3:
            return {0, 5.0f, 0};
        case ENpcId::大叔:
            return {0, 5.3f, 0};
        case ENpcId::老头:
            return {-0.5f, 4.8f, 0};
        case ENpcId::老太:
            return {0, 4.9f, 0};
        default:
            return preset;
    }
}

bool IsSchoolgirl(ENpcId id) {
    return id == ENpcId::女学生1 || id == ENpcId::女学生2 || id == ENpcId::女学生3;
}

// 2 in 10.
bool Tempted() {
    return GameRandom().Range(0, 10) >= 8;
}

const char* LayerOn(EGameMap map) {
    switch (map) {
        case EGameMap::主街道:
            return "Role3";
        case EGameMap::街道:
        case EGameMap::街道循环:
            return "Default";
        case EGameMap::街角:
        case EGameMap::步行街:
            return "Role0";
        default:
            return "Role1";
    }
}

}  // namespace

const Engine::ClassInfo& Passerby::StaticClass() {
    static const auto info = Engine::ComponentClass<Passerby>("Zeph.Passerby").Base<NPC>().Build();
    return *info;
}

void Passerby::SetParam() {
    NPC::SetParam();
    characterTag = "Passerby";
    defaultIdleType = EIdleType::站姿180闲置;
    allowStopWhenWalk = true;
    // Rolled here, not at each meeting, so a passer-by gives the same answer to everyone it meets
    // until SetParam runs again.
    allowAiTalk = GameRandom().Range(0, 10) >= 6;
    // The current headPos goes in as the fallback, so an id without a case gets it back unchanged.
    headPos = HeadOf(npcId, headPos);
    defaultSortingLayer = LayerOn(MapMgr::nowMapId);
}

void Passerby::InitAI() {
    aiPolicy = std::make_unique<PasserbyAIPolicy>(*this);
}

void Passerby::HandleTriggerEnter(Engine::Collider& other) {
    if (aiState == EAIState::停留) return;
    const Engine::SceneObject& met = other.GetSceneObject();
    // The roll comes last in the chain, so it is made only when a schoolgirl meets the cat.
    if (met.Name() == "吉他" || (met.Name() == "猫" && IsSchoolgirl(npcId) && Tempted()))
        SetAI(EAIState::停留);
    if (met.Tag() == "Stores" && Tempted()) SetAI(EAIState::停留);
    if (met.Tag() == "Passerby")
        if (Passerby* mate = met.GetComponent<Passerby>(); mate && allowAiTalk && mate->allowAiTalk) {
            // Both are switched from one callback. If the mate's own trigger fires too, SetAI
            // ignores a state that is already current.
            SetAI(EAIState::交谈);
            mate->SetAI(EAIState::交谈);
        }
}

void Passerby::SetAIParam(std::shared_ptr<CharacterOperation> operation, bool moving) {
    characterOperation = std::move(operation);
    allowMoving = moving;
    // The operation is shared, so its giver sees this change too. Null is accepted and leaves no
    // walk.
    if (characterOperation) characterOperation->eCharacterOperation = ECharacterOperation::走路;
}

}  // namespace Zeph
