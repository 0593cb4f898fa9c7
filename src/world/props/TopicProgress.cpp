/*
 * Switches the object's animator on at the speed that fits the wanted duration.
 */
#include "world/props/TopicProgress.h"

#include "diagnostics/LogOutService.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

void TopicProgress::Into(float duration) {
    Engine::Animator* animator = GetSceneObject().GetComponent<Engine::Animator>();
    if (!animator) return;
    // An endless speed would leave the animation's time unusable.
    if (!(duration > 0)) {
        // Zero, negative and NaN durations all end here, as NaN fails the comparison too.
        LogOutService::Instance().LogInfo("TopicProgress: no playback for a duration of " + std::to_string(duration),
                                          Engine::LogType::Warning);
        return;
    }
    animator->SetEnabled(true);
    // A duration of 2 gives a speed of 0.5, so a one-second clip lasts two seconds.
    animator->speed = 1.0f / duration;
}

}  // namespace Zeph
