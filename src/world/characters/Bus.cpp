#include "world/characters/Bus.h"

#include "engine/reflect/Types.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "story/maps/MapMgr.h"
#include "world/AdapterAudioVolume.h"
#include "world/ai/BusAIPolicy.h"

namespace Zeph {

namespace {
constexpr uint32_t kEngineSound = 108;
}  // namespace

const Engine::ClassInfo& Bus::StaticClass() {
    static const auto info = Engine::ComponentClass<Bus>("Zeph.Bus")
                                 .Base<Vehicle>()
                                 .Field<&Bus::nextTID>("nextTID")
                                 .Field<&Bus::isRunning>("isRunning")
                                 .Build();
    return *info;
}

void Bus::SetParam() {
    Vehicle::SetParam();
    headPos = {0, 5, 0};
    bgmId = kEngineSound;
}

void Bus::OnStart() {
    Vehicle::OnStart();
    TakeMapLayer();
    if (Engine::AudioSource* sound = bgmAudio.Get(); sound && sound->IsPlaying())
        GetSceneObject().GetOrAddComponent<AdapterAudioVolume>().Init(sound);
}

// The models lay out their sprites on their own first frame, which comes after the bus's: the map's
// layer goes over theirs once more at the end of that frame, before it is drawn.
void Bus::OnAfterFrame() {
    if (mapLayerHeld_) return;
    mapLayerHeld_ = true;
    TakeMapLayer();
}

// On the main street the bus passes in front of everything; elsewhere it drives among the scenery.
void Bus::TakeMapLayer() {
    const char* layer = MapMgr::nowMapId == EGameMap::主街道 ? "ForeGround" : "Default";
    for (Engine::SpriteRenderer* sprite :
         GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        sprite->sortingLayerName = layer;
}

void Bus::InitAI() {
    aiPolicy = std::make_unique<BusAIPolicy>(*this);
}

}  // namespace Zeph
