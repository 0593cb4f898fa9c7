/*
 * Adapts the NPC to a bird. The current map decides its drawing layers when it is set up,
 * BirdAIPolicy drives it, and a trigger contact with character 1 or 1501 switches its AI state.
 */
#include "world/characters/Bird.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "story/maps/MapMgr.h"
#include "world/ai/BirdAIPolicy.h"
#include "world/characters/models/ModelPuppet2D.h"

namespace Zeph {

namespace {

// The bookshop, the home and the café show their birds through a window.
constexpr int32_t kPlayer = 1;
constexpr int32_t kBus = 1501;

bool BehindWindow() {
    const EGameMap map = MapMgr::nowMapId;
    return map == EGameMap::书店 || map == EGameMap::家 || map == EGameMap::咖啡店;
}

}  // namespace

const Engine::ClassInfo& Bird::StaticClass() {
    static const auto info = Engine::ComponentClass<Bird>("Zeph.Bird").Base<NPC>().Build();
    return *info;
}

void Bird::SetParam() {
    NPC::SetParam();
    hasShadow = false;
    // Set after the base call, so that the base cannot overwrite it; Character::OnCreated copies
    // it to sortingLayer afterwards.
    if (BehindWindow()) defaultSortingLayer = "Default";
}

void Bird::OnAwake() {
    NPC::OnAwake();
    if (!BehindWindow()) return;
    // The puppet's scene object has a layer of its own, apart from the sorting layer chosen in
    // SetParam.
    if (ModelPuppet2D* puppet = modelPuppet2D.Get())
        puppet->GetSceneObject().SetLayer(Engine::Layers::kDefault);
}

void Bird::BackToDefaultState() {
    PlayMotion(EMotion::None, 1);
}

void Bird::InitAI() {
    aiPolicy = std::make_unique<BirdAIPolicy>(*this);
}

void Bird::HandleTriggerEnter(Engine::Collider& other) {
    const Character* comer = other.GetSceneObject().GetComponent<Character>();
    // Colliders whose own object carries no Character are ignored.
    if (!comer) return;
    const int32_t id = comer->CharacterId();
    if (id == kPlayer || id == kBus) SetAI(EAIState::静止);
}

}  // namespace Zeph
