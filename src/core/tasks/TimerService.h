#pragma once
// Frame-ticked timers, delayed calls and the pause of game time. A scene-component service that
// survives scene loads, so its timers and delayed calls do too. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/SingletonSceneComponent.h"
#include "core/tasks/Timer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

class TimerService : public Kestrel::SingletonSceneComponent<TimerService> {
public:
    using OnFinish = Timer::OnFinish;

    // A timer of that period in the ticked list, not yet running.
    std::shared_ptr<Timer> GenerateTimer(float time);
    // A running, looping timer that calls func at the end of each period.
    std::shared_ptr<Timer> RunLoop(float time, OnFinish func);
    // Stops the timer and takes it out of the list; a timer not in it is left alone.
    void RemoveTimer(const std::shared_ptr<Timer>& timer);

    // Calls func once WaitTime(time) is over, so it waits while game time is paused.
    void RunDeday(float time, OnFinish func);
    // Waits for the fewest physics steps whose total passes time: at least one, also for 0.
    static Engine::Routine WaitTime(float time);

    // Freezes or resumes game time: timers, delayed calls, physics.
    void GamePause(bool pause);
    void SetTimeScale(float scale);
    // Destroys go after delay seconds: of real time while game time is paused, else of game time.
    void DestroyGo(Engine::SceneObject& go, float delay);

    // "d:hh:mm:ss", leaving out the days and hours when there are none: 59 → "00:59", 3725 → "01:02:05".
    static std::string SecondsChangeInto(int32_t secInt);

    void OnFrame() override;

    std::vector<std::shared_ptr<Timer>> Timers;
    // Game time is paused by GamePause; interaction ignores the player meanwhile.
    inline static bool IsPause = false;

private:
    Engine::Routine CallAfter(float time, OnFinish func);
    Engine::Routine DestroyAfterRealtime(Engine::Ref<Engine::SceneObject> go, float delay);
};

}  // namespace Zeph
