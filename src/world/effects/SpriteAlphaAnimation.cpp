/*
 * Lowers a sprite's alpha by a fixed step each time an interval has passed, counted on physics
 * steps. OnFirstFrame finds the renderer and sets the starting alpha, OnPhysicsStep waits out the
 * delay and then steps, and End runs the callbacks before it hides or removes the object.
 */
#include "world/effects/SpriteAlphaAnimation.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/UIFieldTypes.h"

namespace Zeph {

namespace {
// From 1 to 0 takes 17 steps, as 16 still leave 0.04; at the default interval of 0.03 that is at
// least 0.51 seconds.
constexpr float kAlphaStep = 0.06f;
}  // namespace

const Engine::ClassInfo& SpriteAlphaAnimation::StaticClass() {
    static const auto info = Engine::ComponentClass<SpriteAlphaAnimation>("Zeph.SpriteAlphaAnimation")
                                 .Field<&SpriteAlphaAnimation::state>("state")
                                 .Field<&SpriteAlphaAnimation::delay>("delay")
                                 .Field<&SpriteAlphaAnimation::interval>("interval")
                                 .Field<&SpriteAlphaAnimation::from>("from")
                                 .Field<&SpriteAlphaAnimation::to>("to")
                                 .Field<&SpriteAlphaAnimation::stop>("stop")
                                 .Field<&SpriteAlphaAnimation::loop>("loop")
                                 .Field<&SpriteAlphaAnimation::endEvent>("endEvent")
                                 .Field<&SpriteAlphaAnimation::endHide>("endHide")
                                 .Field<&SpriteAlphaAnimation::endRemove>("endRemove")
                                 .Build();
    return *info;
}

void SpriteAlphaAnimation::OnFirstFrame() {
    spriteRenderer = GetSceneObject().GetComponent<Engine::SpriteRenderer>();
    now = from;
}

void SpriteAlphaAnimation::OnPhysicsStep() {
    if (stop) return;
    // Tested before the clock, so the end comes on the physics step after the last fade step, and
    // a `from` at or below `to` ends without fading.
    if (now <= to) {
        End();
        return;
    }
    timeCount += Engine::Time::FixedDeltaTime();
    if (delay > 0) {
        // Zeroing the field itself is what uses the delay up. The clock restarts too, so the first
        // fade step waits a full interval.
        if (timeCount >= delay) timeCount = delay = 0;
        return;
    }
    if (delay < 0 || timeCount < interval) return;
    now -= kAlphaStep;
    if (Engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->color = {1, 1, 1, now};
    // Rewinding here keeps the test at the top from seeing the end value, so End is not reached
    // while looping.
    if (loop && now <= to) now = from;
    timeCount = 0;
}

void SpriteAlphaAnimation::End() {
    stop = true;
    const Engine::Ref<SpriteAlphaAnimation> self(this);
    Engine::UIEventDelegate::InvokeAll(endEvent, GetSceneObject());
    // A callback may have taken the object away already.
    if (!self) return;
    // Reset, run when the object is switched off, leaves the alpha alone; `now` is rewound here so
    // that the next showing fades from the start.
    if (endHide) {
        GetSceneObject().SetActive(false);
        now = from;
    }
    if (endRemove) Engine::Runtime::Get().GetWorld().Destroy(GetSceneObject());
}

}  // namespace Zeph
