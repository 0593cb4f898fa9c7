#pragma once
// One request to play a clip on an object, pending while its clip loads.

#include <memory>
#include <string>

#include "engine/render/AnimationClip.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Kestrel {

struct KSAnimTemp {
    // Adds the clip to the object's animation component and plays it; false without an object, a clip
    // or an animation component.
    bool PlayAnim(const std::shared_ptr<Engine::AnimationClip>& clip) const;
    void StopAnim() const;

    std::string ClipName;  // the path's file name without extension
    int32_t ID = 0;
    Engine::Ref<Engine::SceneObject> Obj;
    std::string PathName;
};

}  // namespace Kestrel
