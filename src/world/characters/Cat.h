#pragma once
// The cat (role 11): small, with a small shadow; it jumps on the events of its jump animations and keeps
// its idles alive with glances and stretches.

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "world/characters/IdleVariation.h"
#include "world/characters/Role.h"

namespace Zeph {

class Cat final : public IdleVarying<Role> {
public:
    void SetParam() override;
    void OnStart() override;
    void InitAI() override;
    // Turns toward the target and plays the jump up or down; the move itself waits for the animation's
    // "jump" event.
    void StartJumping(const Engine::Vector3& target) override;
    // Never for the jumps: they leave and land where they aim.
    bool CheckResetPos(int32_t currentMotion, int32_t newMotion) override;

    // "jump" moves the cat to jumpPos, "fall" lands it in its idle.
    void HandleRigEvent(Engine::TrackEntry& entry, const Engine::SkeletonEvent& event);
    std::optional<EMotion> NextIdle(std::string_view completed) const override;

    Engine::Vector3 jumpPos;

    static const Engine::ClassInfo& StaticClass();

private:
    Engine::Routine IEJumping(Engine::Vector3 start, Engine::Vector3 target);

    Engine::RoutineHandle leaping_;
};

}  // namespace Zeph
