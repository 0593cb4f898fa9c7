/*
 * Ticks the role's current behaviour, lets a subclass think at intervals, and runs a countdown as
 * a routine on the role.
 */
#include "world/ai/AIPolicy.h"

#include "core/loop/Game.h"
#include "data/saves/SceneProxy.h"
#include "engine/time/Time.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

AIPolicy::AIPolicy(RoleCharacter& role) : aiRole(role) {
    if (Kestrel::Game* game = Kestrel::Game::Get()) sceneProxy = game->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME);
}

AIPolicy::~AIPolicy() {
    // The routine runs on the role but writes to this policy, so it must not outlive it.
    if (countdown_.IsRunning()) aiRole.StopRoutine(countdown_);
}

void AIPolicy::OnStart() {
    aiRole.SetAI(EAIState::静止);
}

void AIPolicy::Update() {
    if (aiRole.aiBehaviour) aiRole.aiBehaviour->MyUpdate();
    timer += Engine::Time::DeltaTime();
    // With 0.2-second frames the thought comes on the third, at 0.6, and the extra 0.1 is dropped.
    if (timer > timeBar) {
        ThinkFunction();
        timer = 0;
    }
}

bool AIPolicy::CheckStatic() {
    if (!autoStatic || aiRole.IsFree()) return false;
    aiRole.SetAI(EAIState::静止);
    return true;
}

void AIPolicy::SetTimeInterval(float seconds) {
    timeInterval = seconds;
    if (countdown_.IsRunning()) aiRole.StopRoutine(countdown_);
    countdown_ = aiRole.StartRoutine(TimeIntervalReduce());
}

Engine::Routine AIPolicy::TimeIntervalReduce() {
    for (;;) {
        co_await Engine::NextFrame{};
        timeInterval -= Engine::Time::DeltaTime();
        // Writing 0 before the routine ends keeps others from ever reading a negative interval.
        if (timeInterval < 0) {
            timeInterval = 0;
            co_return;
        }
    }
}

}  // namespace Zeph
