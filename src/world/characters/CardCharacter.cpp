#include "world/characters/CardCharacter.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "story/maps/InteractiveEvent.h"
#include "story/maps/MapMgr.h"
#include "story/maps/SceneTriggerEvent.h"

namespace Zeph {

const Engine::ClassInfo& CardCharacter::StaticClass() {
    static const auto info =
        Engine::ComponentClass<CardCharacter>("Zeph.CardCharacter").Base<ObjectCharacter>().Build();
    return *info;
}

void CardCharacter::OnStart() {
    ObjectCharacter::OnStart();
    GetSceneObject().AddComponent<SceneTriggerEvent>().LoadEvent(MapMgr::nowMapId, CharacterId());
}

}  // namespace Zeph
