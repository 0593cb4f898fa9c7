/*
 * Picks a perch when a flight starts, moves the bird straight to it frame by frame, and hands over
 * to the staying state on arrival. lastPosIsUp outlives the single flight, and that is what makes
 * the rows alternate.
 */
#include "world/ai/BirdAIMoving.h"

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "world/characters/Bird.h"

namespace Zeph {

namespace {

constexpr float kFlightSpeed = 10;
constexpr float kLanded = 0.01f;
constexpr auto kFly = static_cast<EMotion>(1);

}  // namespace

BirdAIMoving::BirdAIMoving(RoleCharacter& role) : AIMoving(role), bird(dynamic_cast<Bird*>(&role)) {}

void BirdAIMoving::OnStart() {
    timeCount = 0;
    Engine::Transform& self = aiRole.GetTransform();
    // A bird without perches lands where it is.
    targetPos = self.Position();
    if (BirdManager* manager = bird ? bird->birdManager.Get() : nullptr) {
        const auto& perches = lastPosIsUp ? manager->downPosArr : manager->upPosArr;
        const int32_t count = static_cast<int32_t>(perches.size());
        // With an empty row count is 0, so no index from 0 up passes the check below; targetPos
        // then keeps the bird's own position and the flight ends at the first update.
        const int32_t drawn = Engine::Runtime::Get().GetRandom().Range(0, count);
        if (drawn < count)
            if (const Engine::SceneObject* perch = perches[drawn].Get()) targetPos = perch->GetTransform().Position();
    }
    lastPosIsUp = !lastPosIsUp;
    aiRole.PlayMotion(kFly, 1);
    const float x = self.Position().x;
    // Flight to the right needs a negative x scale. Taking the absolute value first keeps the size
    // and makes the result independent of the last flight's facing; with equal x the facing stays.
    const Engine::Vector3 scale = self.LocalScale();
    if (x < targetPos.x)
        self.SetLocalScale({-std::fabs(scale.x), scale.y, scale.z});
    else if (x > targetPos.x)
        self.SetLocalScale({std::fabs(scale.x), scale.y, scale.z});
}

void BirdAIMoving::MyUpdate() {
    AIMoving::MyUpdate();
    Engine::Transform& self = aiRole.GetTransform();
    const Engine::Vector3 now =
        Engine::Vector3::MoveTowards(self.Position(), targetPos, kFlightSpeed * Engine::Time::DeltaTime());
    self.SetPosition(now);
    // MoveTowards does not overshoot, so the distance does fall below the threshold even after a
    // long frame.
    if (Engine::Vector3::Distance(now, targetPos) < kLanded) SwitchBehaviour(EAIState::停留);
}

}  // namespace Zeph
