#include "world/characters/Bus.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/tasks/TrackMgr.h"
#include "world/AdapterAudioVolume.h"

namespace Zeph {

namespace {
constexpr float kAcceptDelay = 2;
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
    // On the main street the bus passes in front of everything; elsewhere it drives among the scenery.
    const char* layer = MapMgr::nowMapId == EGameMap::主街道 ? "ForeGround" : "Default";
    for (Engine::SpriteRenderer* sprite : GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        sprite->sortingLayerName = layer;
    if (Engine::AudioSource* sound = bgmAudio.Get(); sound && sound->IsPlaying())
        GetSceneObject().GetOrAddComponent<AdapterAudioVolume>().Init(sound);
}

void Bus::DriveOff() {
    StartRoutine(IEAcceptNext());
}

Engine::Routine Bus::IEAcceptNext() {
    co_await Engine::WaitForSeconds{kAcceptDelay};
    const int32_t tid = nextTID;
    nextTID = 0;
    if (tid <= 0) co_return;
    if (TrackMgr* tracker = GameFacade::GetTrackMgr()) tracker->Accept(tid);
}

}  // namespace Zeph
