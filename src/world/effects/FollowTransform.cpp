/*
 * Copies the position alone, so the object keeps its own rotation and scale, and the offset does
 * not turn with the target.
 */
#include "world/effects/FollowTransform.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/ui/UIFieldTypes.h"

namespace Zeph {

const Engine::ClassInfo& FollowTransform::StaticClass() {
    static const auto info = Engine::ComponentClass<FollowTransform>("Zeph.FollowTransform")
                                 .Field<&FollowTransform::target>("target")
                                 .Field<&FollowTransform::offset>("offset")
                                 .Build();
    return *info;
}

void FollowTransform::Init(Engine::Transform* newTarget, float x, float y, float z) {
    target = newTarget;
    offset = {x, y, z};
    // Placed now, so that it does not wait at its old position for the next frame.
    OnFrame();
}

void FollowTransform::OnFrame() {
    // A target that is unset or gone leaves the object where it is.
    if (const Engine::Transform* followed = target.Get()) GetTransform().SetPosition(followed->Position() + offset);
}

}  // namespace Zeph
