/*
 * Gives the cat its proportions, jumps and idle gestures. StartJumping stores the target and
 * starts the animation, whose "jump" event launches the IEJumping routine and whose "fall" event
 * returns the cat to idle. NextIdle picks what follows each completed idle animation.
 */
#include "world/characters/Cat.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "world/ai/CatAIPolicy.h"
#include "world/characters/IdleVariation.h"
#include "world/characters/models/ModelRig2D.h"

namespace Zeph {

namespace {

constexpr int32_t kJumpDown = 103;
constexpr int32_t kJumpUp = 104;
// Jumps cross this many units a second.
constexpr float kJumpSpeed = 20;

constexpr IdleVariant kIdles[] = {{"idle2", 531, false},
                                  {"idle3", 531, false},
                                  {"take a look", 531, false},
                                  {"idle_side_1", 303, true},
                                  {"idle_side_2", 301, false}};

bool IsJump(int32_t motion) {
    return motion == kJumpDown || motion == kJumpUp;
}

// The front idle, on a roll, turns into one of three gestures.
EMotion FrontGesture() {
    // Draws of 0 to 3 give 533, 4 to 6 give 532, and anything higher gives 534.
    const int32_t draw = GameRandom().Range(0, 10);
    return static_cast<EMotion>(draw <= 3 ? 533 : draw <= 6 ? 532 : 534);
}

}  // namespace

const Engine::ClassInfo& Cat::StaticClass() {
    static const auto info = Engine::ComponentClass<Cat>("Zeph.Cat").Base<Role>().Build();
    return *info;
}

void Cat::SetParam() {
    IdleVarying::SetParam();
    headPos = {0, 1.6f, 0};
    shadowScale45 = Engine::Vector3::One() * 0.4f;
    shadowScale90 = Engine::Vector3::One() * 1.2f;
    shadowScale180 = Engine::Vector3::One() * 0.4f;
    shadowScale0 = Engine::Vector3::One() * 0.4f;
}

void Cat::OnStart() {
    IdleVarying::OnStart();
    if (ModelRig2D* rig = modelRig2D.Get())
        rig->AddEvent(
            [self = Engine::Ref<Cat>(this)](Engine::TrackEntry& entry, const Engine::SkeletonEvent& event) {
                if (Cat* cat = self.Get()) cat->HandleRigEvent(entry, event);
            });
}

void Cat::InitAI() {
    aiPolicy = std::make_unique<CatAIPolicy>(*this);
}

void Cat::StartJumping(const Engine::Vector3& target) {
    jumpPos = target;
    const Engine::Vector3 at = GetTransform().Position();
    ChangeDirection(target.x > at.x ? -1.0f : 1.0f);
    // A target at equal height counts as a jump down.
    PlayMotion(static_cast<EMotion>(target.y > at.y ? kJumpUp : kJumpDown), 1);
}

bool Cat::CheckResetPos(int32_t currentMotion, int32_t newMotion) {
    // The base class is not even asked when the new motion is a jump.
    return !IsJump(newMotion) && IdleVarying::CheckResetPos(currentMotion, newMotion);
}

void Cat::HandleRigEvent(Engine::TrackEntry& /*entry*/, const Engine::SkeletonEvent& event) {
    if (event.name == "jump") {
        // Two routines running at once would both set the position each frame, so the earlier leap
        // is stopped. The new one takes copies of both points, and a later change to jumpPos does
        // not bend it.
        if (leaping_.IsRunning()) StopRoutine(leaping_);
        leaping_ = StartRoutine(IEJumping(GetTransform().Position(), jumpPos));
    } else if (event.name == "fall" && !forbiddenIdleAfterJumping) {
        StartIdle(EIdleType::None);
    }
}

Engine::Routine Cat::IEJumping(Engine::Vector3 start, Engine::Vector3 target) {
    // Only the horizontal distance sets the time: from x 2 to x 12 takes 10 / 20 = 0.5 seconds,
    // whatever the height, and after 0.25 seconds the cat is halfway.
    const float duration = std::fabs(target.x - start.x) / kJumpSpeed;
    // A jump straight up or down has no time to take: it lands at once.
    for (float elapsed = 0; duration > 0 && elapsed <= duration; elapsed += Engine::Time::DeltaTime()) {
        GetTransform().SetPosition(start + (target - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
    // The last step of the loop usually falls short of the target, so the end position is set
    // exactly.
    GetTransform().SetPosition(target);
}

std::optional<EMotion> Cat::NextIdle(std::string_view completed) const {
    // A failed roll returns no motion, so the front idle gets no gesture this time.
    if (completed == "idle") return RollIdleVariant() ? std::optional(FrontGesture()) : std::nullopt;
    return IdleAfter(kIdles, completed);
}

}  // namespace Zeph
