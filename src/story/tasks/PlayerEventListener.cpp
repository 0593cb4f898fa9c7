/*
 * Routes reported player events to the tasks waiting on them and tracks which map icons can still
 * start one. Tasks sit in funcDic, one chain per event; ExecuteEvent looks the chain up, lets
 * GetEventExecutable pick a task and achieves it. Icons enter allEvent as they appear and
 * validEvent when their event has a runnable task. Registering or removing a task does not refresh
 * that second list, so SetValidEvent has to run again afterwards. GetNearestEvent searches it,
 * SetCurrentEvent moves the focus and TriggerCurrentEvent starts the focused icon.
 */
#include "story/tasks/PlayerEventListener.h"

#include <algorithm>
#include <cmath>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/saves/SaveService.h"
#include "story/GameFacade.h"
#include "story/maps/InteractiveEvent.h"
#include "story/maps/MapMgr.h"
#include "story/tasks/NormalTask.h"
#include "world/SceneCameraMgr.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

constexpr int32_t kWalkman = 3203;
constexpr uint32_t kWalkmanTopic = 92;
constexpr int32_t kEstateGate = 3111;

bool InCameraView(const InteractiveEvent& icon) {
    const SceneCameraMgr* camera = GameFacade::GetCameraMgr();
    // Without a camera nothing counts as in view, so no icon is nearest or runnable.
    return camera && camera->IsInView(icon.GetTransform().Position());
}

template <class List>
auto FindIcon(List& list, const InteractiveEvent& icon) {
    return std::find_if(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == &icon; });
}

}  // namespace

void PlayerEventListener::AddObserver(const PlayerEvent& pe, Observer observer) {
    // Nothing checks for a repeat: a task added twice sits in the chain twice and needs two
    // RemoveObserver calls.
    funcDic[pe].push_back(std::move(observer));
}

void PlayerEventListener::RemoveObserver(const PlayerEvent& pe, const Task& observer) {
    const auto it = funcDic.find(pe);
    if (it == funcDic.end()) return;
    auto& chain = it->second;
    const auto found = std::find_if(chain.begin(), chain.end(), [&](const Observer& o) { return o.get() == &observer; });
    if (found != chain.end()) chain.erase(found);
    // An emptied chain is dropped with its key, because CheckEventExist tests for the key alone.
    if (chain.empty()) funcDic.erase(it);
}

bool PlayerEventListener::CheckEventExist(const PlayerEvent& pe) {
    return funcDic.contains(pe);
}

PlayerEventListener::Observer PlayerEventListener::GetEventExecutable(const PlayerEvent& pe) {
    const auto it = funcDic.find(pe);
    if (it == funcDic.end()) return nullptr;
    Observer dayTask;
    Observer otherTask;
    // A later match overwrites an earlier one, so the last in the chain wins. With runnable tasks
    // A (story day), B (other) and C (story day) in that order, dayTask ends as C, otherTask as B,
    // and C is returned.
    for (const Observer& task : it->second) {
        if (!dynamic_cast<const NormalTask*>(task.get()) || !task->IsRunnable()) continue;
        (task->tid > ZephConfig::dayTaskIdRange ? dayTask : otherTask) = task;
    }
    return dayTask ? dayTask : otherTask;
}

std::shared_ptr<PlayerEvent> PlayerEventListener::CheckEventExecutable(const PlayerEvent& pe) {
    const Observer task = GetEventExecutable(pe);
    return task ? task->evt : nullptr;
}

std::shared_ptr<PlayerEvent> PlayerEventListener::CheckEventExecutable(EGameMap mapId, int32_t characterId,
                                                                       EPlayerEvent playerEvent) {
    PlayerEvent pe;
    pe.mapId = mapId;
    pe.characterId = characterId;
    pe.playerEvent = playerEvent;
    return CheckEventExecutable(pe);
}

void PlayerEventListener::ExecuteEvent(const PlayerEvent& pe) {
    // The shared pointer held here keeps the task alive should achieving it drop its registration.
    if (const Observer task = GetEventExecutable(pe)) {
        task->Achieve();
    } else if (const auto it = funcDic.find(pe); it != funcDic.end()) {
        // A task may remove itself, or others, from the chain while it runs.
        const std::vector<Observer> chain = it->second;
        for (const Observer& waiting : chain) waiting->Achieve();
    } else {
        return;
    }
    // Reached after either branch, even when the waiting tasks found nothing to run. pe is read
    // after the tasks ran, so the caller's record must outlive them.
    if (pe.characterId == kWalkman) SaveService::Instance().AcquireSpecialTopic(kWalkmanTopic);
}

void PlayerEventListener::ExecuteEvent(EGameMap mapId, int32_t characterId, EPlayerEvent playerEvent) {
    PlayerEvent pe;
    pe.mapId = mapId;
    pe.characterId = characterId;
    pe.playerEvent = playerEvent;
    if (CheckEventExist(pe)) ExecuteEvent(pe);
}

void PlayerEventListener::AddEvent(InteractiveEvent& icon) {
    if (FindIcon(allEvent, icon) == allEvent.end()) allEvent.emplace_back(&icon);
    if (icon.pe && CheckEventExecutable(*icon.pe) && FindIcon(validEvent, icon) == validEvent.end())
        validEvent.emplace_back(&icon);
}

void PlayerEventListener::RemoveEvent(InteractiveEvent& icon) {
    const auto it = FindIcon(allEvent, icon);
    // An icon no longer listed ends here without a rebuild, and a removal shortens allEvent first,
    // which bounds the nested calls with SetValidEvent.
    if (it == allEvent.end()) return;
    allEvent.erase(it);
    SetValidEvent();
}

void PlayerEventListener::SetValidEvent() {
    validEvent.clear();
    // Sending an icon away removes it from allEvent and rebuilds this set again.
    const std::vector<Icon> snapshot = allEvent;
    for (const Icon& ref : snapshot) {
        InteractiveEvent* icon = ref.Get();
        if (!icon) continue;
        if (icon->pe && CheckEventExecutable(*icon->pe)) {
            // A nested rebuild may have listed this icon already. With A to send away and B still
            // runnable, A's exit rebuilds the set with B in it, and this loop then meets B again.
            if (FindIcon(validEvent, *icon) == validEvent.end()) validEvent.push_back(ref);
        } else {
            icon->Exit(false);
        }
    }
}

bool PlayerEventListener::CheckEventValid(const InteractiveEvent& icon) {
    return FindIcon(validEvent, icon) != validEvent.end();
}

void PlayerEventListener::SetCurrentEvent(InteractiveEvent* icon) {
    // The old icon is switched off first, so focusing the same icon again leaves it on.
    if (InteractiveEvent* previous = currentEvent.Get()) previous->SetExecutable(false);
    currentEvent = icon;
    if (icon) icon->SetExecutable(true);
}

InteractiveEvent* PlayerEventListener::GetCurrentEvent() {
    return currentEvent.Get();
}

bool PlayerEventListener::HasCurrentEvent() {
    return static_cast<bool>(currentEvent);
}

bool PlayerEventListener::IsCurrentEventRunning() {
    const InteractiveEvent* icon = currentEvent.Get();
    return icon && icon->isExecuting;
}

bool PlayerEventListener::IsCurrentEventRunable() {
    const InteractiveEvent* icon = currentEvent.Get();
    return icon && !icon->isExecuting && InCameraView(*icon);
}

InteractiveEvent* PlayerEventListener::GetNearestEvent(EDirection direction) {
    if (validEvent.empty()) return nullptr;
    InteractiveEvent* current = currentEvent.Get();
    // With neither a focused icon nor a player, distances are measured from x = 0.
    float reference = 0;
    if (current) {
        reference = current->GetTransform().Position().x;
    } else if (const MapMgr* maps = GameFacade::GetMapMgr()) {
        if (const RoleCharacter* player = maps->nowPlayer.Get()) reference = player->GetTransform().Position().x;
    }
    InteractiveEvent* nearest = nullptr;
    float best = 0;
    for (const Icon& ref : validEvent) {
        InteractiveEvent* icon = ref.Get();
        if (!icon || icon == current || !InCameraView(*icon)) continue;
        const float x = icon->GetTransform().Position().x;
        // With the reference at 5 and icons at 3 and 9, left drops 9 and picks 3 at distance 2. An
        // icon exactly at the reference passes for both sides.
        if ((direction == EDirection::向左 && x > reference) || (direction == EDirection::向右 && x < reference)) continue;
        const float distance = std::abs(x - reference);
        // The strict comparison leaves a tie to the icon listed first.
        if (!nearest || distance < best) {
            nearest = icon;
            best = distance;
        }
    }
    return nearest;
}

void PlayerEventListener::TriggerCurrentEvent() {
    if (InteractiveEvent* icon = currentEvent.Get()) icon->Trigger();
}

void PlayerEventListener::ClearEvent() {
    // The icons are dropped without Exit or SetExecutable calls, and the tasks waiting in funcDic
    // stay.
    allEvent.clear();
    validEvent.clear();
    currentEvent = nullptr;
}

int32_t PlayerEventListener::GetEventCount() {
    int32_t count = 0;
    // Events are counted, not tasks: three tasks on one event add 1, runnable or not.
    for (const auto& [pe, chain] : funcDic)
        if (pe.mapId == MapMgr::nowMapId && pe.characterId != kEstateGate && !ZephHelper::IsEntrance(pe.characterId) &&
            !chain.empty())
            ++count;
    return count;
}

}  // namespace Zeph
