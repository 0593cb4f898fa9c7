#pragma once
// Joins the player's interactions on the map to the story tasks waiting for them: tasks register on a
// player event, triggers and icons report events, and the listener picks the one task that runs. It also
// keeps the interactive icons on screen and the focused one. One registry for the whole run; main thread.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "story/tasks/PlayerEvent.h"

namespace Zeph {

class InteractiveEvent;
class Task;

class PlayerEventListener {
public:
    // A waiting task: calling it is the task's Achieve().
    using Observer = std::shared_ptr<Task>;
    using Icon = Engine::Ref<InteractiveEvent>;

    PlayerEventListener() = delete;

    static void AddObserver(const PlayerEvent& pe, Observer observer);
    // Removes one registration of that task.
    static void RemoveObserver(const PlayerEvent& pe, const Task& observer);
    static bool CheckEventExist(const PlayerEvent& pe);
    // The one task that runs for the event: a runnable story-day task before any other, and of equals the
    // one registered last. Null when none is runnable.
    static Observer GetEventExecutable(const PlayerEvent& pe);
    // The event record of that task.
    static std::shared_ptr<PlayerEvent> CheckEventExecutable(const PlayerEvent& pe);
    static std::shared_ptr<PlayerEvent> CheckEventExecutable(EGameMap mapId, int32_t characterId,
                                                             EPlayerEvent playerEvent);
    // Runs the one runnable task, or else lets every waiting task check itself.
    static void ExecuteEvent(const PlayerEvent& pe);
    static void ExecuteEvent(EGameMap mapId, int32_t characterId, EPlayerEvent playerEvent);

    static void AddEvent(InteractiveEvent& icon);
    static void RemoveEvent(InteractiveEvent& icon);
    // Keeps the icons that still lead to a runnable task and sends the others away.
    static void SetValidEvent();
    static bool CheckEventValid(const InteractiveEvent& icon);
    static void SetCurrentEvent(InteractiveEvent* icon);
    static InteractiveEvent* GetCurrentEvent();
    static bool HasCurrentEvent();
    // The focused icon's walk-up or event is under way: the player may not move meanwhile.
    static bool IsCurrentEventRunning();
    // The focused icon is idle and in the scene camera's view: the interact key may trigger it.
    static bool IsCurrentEventRunable();
    static void TriggerCurrentEvent();
    // The valid icon in view nearest in x to the focused one (or to the player) on that side; left (3)
    // and right (7) leave out the other side, other directions none.
    static InteractiveEvent* GetNearestEvent(EDirection direction);
    static void ClearEvent();
    // Forgets every waiting task.
    static void Clear() { funcDic.clear(); }
    // The events of the current map with waiting tasks, the estate gate and doors left out.
    static int32_t GetEventCount();

    // Each chain in registration order.
    static inline std::unordered_map<PlayerEvent, std::vector<Observer>> funcDic;
    static inline Icon currentEvent;
    // In the order the icons appeared.
    static inline std::vector<Icon> allEvent;
    static inline std::vector<Icon> validEvent;
};

}  // namespace Zeph
