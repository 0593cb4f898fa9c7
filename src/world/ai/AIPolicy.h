#pragma once
// The mind of an ambient role: it ticks the current behaviour every frame and, twice a second, decides
// whether the role should do something else. The role owns its policy.

#include <memory>

#include "engine/routine/Routine.h"

namespace Zeph {

class RoleCharacter;
class SceneProxy;

class AIPolicy {
public:
    explicit AIPolicy(RoleCharacter& role);
    // The count-down stops with the policy it counts for.
    virtual ~AIPolicy();
    AIPolicy(const AIPolicy&) = delete;
    AIPolicy& operator=(const AIPolicy&) = delete;

    // Every role begins static.
    virtual void OnStart();
    virtual void Update();
    virtual void ThinkFunction() {}

    // A role the story has taken out of its movement states goes static; true when it did.
    bool CheckStatic();
    // Counts the interval down to 0 in game time on the role, in place of a count-down still running.
    void SetTimeInterval(float seconds);

    std::shared_ptr<SceneProxy> sceneProxy;
    RoleCharacter& aiRole;  // the role owns this policy, so it outlives it
    float timeInterval = 0;
    float timer = 0;
    float timeBar = 0.5f;  // seconds between two thoughts
    bool autoStatic = true;

private:
    Engine::Routine TimeIntervalReduce();

    Engine::RoutineHandle countdown_;
};

}  // namespace Zeph
