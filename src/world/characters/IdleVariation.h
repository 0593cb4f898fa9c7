#pragma once
// The idle variation of the skeletal roles: when a looping idle completes a loop, a roll may swap in its
// blink or small gesture, and when that one-off completes the loop comes back. Each class keeps its own
// table of completed animation → next motion.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/Enums.h"
#include "engine/core/Random.h"
#include "engine/scene/Ref.h"
#include "engine/skeleton/AnimationState.h"
#include "world/characters/RoleCharacter.h"
#include "world/characters/models/ModelRig2D.h"

namespace Zeph {

struct IdleVariant {
    std::string_view completed;
    int32_t next;
    bool roll;  // the next motion follows only on a roll
};

// The game's own random numbers, seeded, so a headless run repeats.
Engine::Random& GameRandom();
// 3 in 10.
bool RollIdleVariant();
// The motion to ask for after `completed`, or none when the table has no row or the roll fails.
std::optional<EMotion> IdleAfter(std::span<const IdleVariant> table, std::string_view completed);
// Asks the model for the next motion on the skeleton that just completed, when there is one.
void PlayIdleAfter(RoleCharacter& role, std::string_view completed, std::optional<EMotion> next);

// A role class that varies its idle: its skeletal completions, while both live, go to HandleRigComplete,
// which asks the model for what NextIdle chooses. Nothing is heard without a skeletal model.
template <class Base>
class IdleVarying : public Base {
public:
    void OnStart() override {
        Base::OnStart();
        ModelRig2D* rig = this->modelRig2D.Get();
        if (!rig) return;
        rig->AddComplete([self = Engine::Ref<IdleVarying>(this)](Engine::TrackEntry& entry) {
            if (IdleVarying* owner = self.Get()) owner->HandleRigComplete(entry);
        });
    }

    virtual void HandleRigComplete(Engine::TrackEntry& entry) {
        PlayIdleAfter(*this, entry.AnimationName(), NextIdle(entry.AnimationName()));
    }
    // The motion that follows a completed animation, or none.
    virtual std::optional<EMotion> NextIdle(std::string_view completed) const = 0;
};

}  // namespace Zeph
