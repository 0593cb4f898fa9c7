#include "world/characters/Bus.h"

#include "engine/scene/ComponentRegistry.h"
#include "story/GameFacade.h"
#include "story/tasks/TrackMgr.h"

namespace Zeph {

namespace {
constexpr float kAcceptDelay = 2;
}  // namespace

const Engine::ClassInfo& Bus::StaticClass() {
    static const auto info = Engine::ComponentClass<Bus>("Zeph.Bus").Base<RoleCharacter>().Build();
    return *info;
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
