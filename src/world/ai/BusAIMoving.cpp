/*
 * Drives the bus left in one of two modes, chosen by the data of the state switch: in to the stop,
 * ending in the staying state, or away, ending with the bus's next task. Time ends each leg, not
 * position.
 */
#include "world/ai/BusAIMoving.h"

#include <limits>

#include "engine/time/Time.h"
#include "story/GameFacade.h"
#include "story/tasks/TrackMgr.h"
#include "world/characters/Bus.h"

namespace Zeph {

namespace {

constexpr float kInSpeed = 8;
constexpr float kOutSpeed = 5;
// At 8 units/s this makes a drive of about 20 units.
constexpr float kToTheStop = 2.5f;
constexpr float kToTheNextTask = 2;
// Pushed so far back that no threshold is reached again.
constexpr float kDone = static_cast<float>(std::numeric_limits<int32_t>::min());
constexpr auto kDrive = static_cast<EMotion>(1);

// Data that is not one flag reads as driving away.
bool DrivesIn(const AIBehaviour::Data& data) {
    // The pointer form of any_cast gives null for another type instead of throwing.
    const bool* flag = data.empty() ? nullptr : std::any_cast<bool>(&data.front());
    return flag && *flag;
}

}  // namespace

BusAIMoving::BusAIMoving(RoleCharacter& role) : AIMoving(role), bus(dynamic_cast<Bus*>(&role)) {
    // Mode, motion and speed are set here because OnStart does not receive the switch's data.
    InitCallBack = [this](const Data& data) {
        beforeEnterStop = DrivesIn(data);
        aiRole.PlayMotion(kDrive, 1);
        moveSpeed = beforeEnterStop ? kInSpeed : kOutSpeed;
    };
}

void BusAIMoving::MyUpdate() {
    AIMoving::MyUpdate();
    aiRole.Move(Engine::Vector3{-1, 0, 0} * (moveSpeed * Engine::Time::DeltaTime()));
    if (beforeEnterStop) {
        if (timeCount > kToTheStop) {
            timeCount = kDone;
            SwitchBehaviour(EAIState::停留);
        }
    } else if (timeCount > kToTheNextTask) {
        // The bus stays in this state and keeps driving, so without this the task would be
        // accepted again on each later update.
        timeCount = kDone;
        if (bus && bus->nextTID > 0)
            if (TrackMgr* tracker = GameFacade::GetTrackMgr()) tracker->Accept(bus->nextTID, true, true);
    }
}

}  // namespace Zeph
