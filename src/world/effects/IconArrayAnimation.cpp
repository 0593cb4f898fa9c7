/*
 * Adds up fixed time in timeCount and, when interval is reached, shows the picture at index and
 * then moves index on. OnFirstFrame finds the renderer on the same object; until then, or without
 * one, the steps change nothing. Stop and Continue only set fields, which the next step reads.
 */
#include "world/effects/IconArrayAnimation.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Zeph {

const Engine::ClassInfo& IconArrayAnimation::StaticClass() {
    static const auto info = Engine::ComponentClass<IconArrayAnimation>("Zeph.IconArrayAnimation")
                                 .Field<&IconArrayAnimation::spriteArr>("spriteArr")
                                 .Field<&IconArrayAnimation::interval>("interval")
                                 .Field<&IconArrayAnimation::stop>("stop")
                                 .Field<&IconArrayAnimation::state>("state")
                                 .Build();
    return *info;
}

void IconArrayAnimation::OnFirstFrame() {
    spriteRenderer = GetSceneObject().GetComponent<Engine::SpriteRenderer>();
}

void IconArrayAnimation::OnPhysicsStep() {
    Engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (stop) {
        if (renderer && !spriteArr.empty()) renderer->sprite = spriteArr.back();
        return;
    }
    const auto length = static_cast<int32_t>(spriteArr.size());
    // An empty array ends here too, as index 0 is not below length 0.
    if (!renderer || index < 0 || index >= length) return;
    timeCount += Engine::Time::FixedDeltaTime();
    if (timeCount < interval) return;
    renderer->sprite = spriteArr[static_cast<size_t>(index)];
    if (state == 1) ++index;
    else if (state == 2) --index;
    if (index == length) index = 0;
    // The excess is dropped, not carried over: with steps of 0.02 an interval of 0.03 changes the
    // picture every second step, so every 0.04.
    timeCount = 0;
}

}  // namespace Zeph
