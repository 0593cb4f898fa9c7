/*
 * Plays and stops a clip under one name on an object's animation component, looking the object up
 * afresh on each call because it may have gone in the meantime.
 */
#include "world/camera/KSAnimTemp.h"

#include "engine/log/Log.h"
#include "engine/render/Animation.h"

namespace Kestrel {

bool KSAnimTemp::PlayAnim(const std::shared_ptr<Engine::AnimationClip>& clip) const {
    Engine::SceneObject* object = Obj.Get();
    if (!object || !clip) {
        Engine::Log::Error("ObjectAnimation PlayAnim error no obj! ");
        return false;
    }
    auto* animation = object->GetComponent<Engine::Animation>();
    if (!animation) return false;
    // Play finds the clip by name, so it has to be added first.
    animation->AddClip(clip, ClipName);
    return animation->Play(ClipName);
}

void KSAnimTemp::StopAnim() const {
    Engine::SceneObject* object = Obj.Get();
    if (auto* animation = object ? object->GetComponent<Engine::Animation>() : nullptr)
        animation->Stop(ClipName);
}

}  // namespace Kestrel
