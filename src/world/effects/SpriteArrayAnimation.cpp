/*
 * Shows one picture of a list per interval and steps an index through it, forwards or backwards.
 * OnEnabled rewinds the index and the clocks, and OnPhysicsStep waits, shows the picture and picks
 * the next index. An index that leaves the list brings the run to End, which calls the callbacks
 * and may then switch off or destroy the object.
 */
#include "world/effects/SpriteArrayAnimation.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/UIFieldTypes.h"

namespace Zeph {

namespace {
// A played-out animation waits this long at its last frame before it plays back.
constexpr float kOutPause = 1;
}  // namespace

const Engine::ClassInfo& SpriteArrayAnimation::StaticClass() {
    static const auto info = Engine::ComponentClass<SpriteArrayAnimation>("Zeph.SpriteArrayAnimation")
                                 .Field<&SpriteArrayAnimation::spriteRenderer>("spriteRenderer")
                                 .Field<&SpriteArrayAnimation::state>("state")
                                 .Field<&SpriteArrayAnimation::stayIndex>("stayIndex")
                                 .Field<&SpriteArrayAnimation::stayCount>("stayCount")
                                 .Field<&SpriteArrayAnimation::spriteArr>("spriteArr")
                                 .Field<&SpriteArrayAnimation::delay>("delay")
                                 .Field<&SpriteArrayAnimation::frameRate>("frameRate")
                                 .Field<&SpriteArrayAnimation::stop>("stop")
                                 .Field<&SpriteArrayAnimation::loop>("loop")
                                 .Field<&SpriteArrayAnimation::hasOut>("hasOut")
                                 .Field<&SpriteArrayAnimation::destroyWhenStop>("destroyWhenStop")
                                 .Field<&SpriteArrayAnimation::inactiveWhenStop>("inactiveWhenStop")
                                 .Field<&SpriteArrayAnimation::endEvent>("endEvent")
                                 .Build();
    return *info;
}

void SpriteArrayAnimation::OnCreated() {
    spriteRenderer = GetSceneObject().GetComponent<Engine::SpriteRenderer>();
}

void SpriteArrayAnimation::OnEnabled() {
    index = 0;
    stop = false;
    // At the default 24 frames a second an interval is about 0.042 seconds.
    timeInterval = 1.0f / static_cast<float>(frameRate);
    // The clock starts full, so without a delay the first picture shows on the first physics step.
    // With a delay of 1 the wait ends after about 0.958 seconds and one interval follows, which
    // makes 1 second again.
    timeCount = timeInterval;
    delayCount = delay;
    if (Engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->sprite = nullptr;
}

void SpriteArrayAnimation::OnPhysicsStep() {
    if (stop) return;
    Engine::SpriteRenderer* renderer = spriteRenderer.Get();
    const auto length = static_cast<int32_t>(spriteArr.size());
    // The index leaves the list at `length` going forwards and at -1 going backwards. The test
    // stands before the interval test, so End comes on the physics step after the last picture was
    // set. A missing renderer or an empty list ends the run as well, callbacks included.
    if (!renderer || index < 0 || index >= length) {
        End();
        return;
    }
    timeCount += Engine::Time::FixedDeltaTime();
    if (delayCount > 0) {
        if (delayCount <= timeCount) delayCount = timeCount = 0;
        return;
    }
    if (delayCount < 0 || timeCount < timeInterval) return;
    renderer->sprite = spriteArr[static_cast<size_t>(index)];
    // With a stayCount of 2 the frame is set three times before the index moves on. The count is
    // spent on the way, so a looping run holds the frame on its first pass only.
    if (stayCount > 0 && index == stayIndex) {
        --stayCount;
    } else {
        if (state == 1) ++index;
        else if (state == 2) --index;
        // With 4 frames the index reaches 4 and is put back to 3; after the pause frames 3, 2, 1
        // and 0 show, and -1 ends the run. As this stands before the loop test, a run with hasOut
        // does not wrap around.
        if (hasOut && index == length) {
            index = length - 1;
            state = 2;
            delayCount = kOutPause;
        }
        if (loop && index == length) index = 0;
    }
    timeCount = 0;
}

void SpriteArrayAnimation::End() {
    // Set first, so further physics steps do not run the callbacks again; OnEnabled clears it for
    // the next run.
    stop = true;
    const Engine::Ref<SpriteArrayAnimation> self(this);
    Engine::UIEventDelegate::InvokeAll(endEvent, GetSceneObject());
    // A callback may have taken the object away already.
    if (!self) return;
    if (inactiveWhenStop) GetSceneObject().SetActive(false);
    if (destroyWhenStop) Engine::Runtime::Get().GetWorld().Destroy(GetSceneObject());
}

}  // namespace Zeph
