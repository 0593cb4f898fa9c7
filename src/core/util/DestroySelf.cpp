/*
 * Destroys the owning object once a set delay after its first frame has passed. The type field
 * picks the route: zero gives the delay to the world in one call, anything else starts a routine
 * that waits and then destroys at once. StaticClass describes both fields to the engine under
 * their own names.
 */
#include "core/util/DestroySelf.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Kestrel {

const Engine::ClassInfo& DestroySelf::StaticClass() {
    // Built on the first call; later calls return the same description.
    static const auto info = Engine::ComponentClass<DestroySelf>("Kestrel.DestroySelf")
                                 .Field<&DestroySelf::_destroySelfType>("_destroySelfType")
                                 .Field<&DestroySelf::_destroySelfTime>("_destroySelfTime")
                                 .Build();
    return *info;
}

void DestroySelf::OnFirstFrame() {
    if (_destroySelfType == 0)
        InvokeDestroySelf();
    else
        StartRoutine(RoutineDestroySelf());
}

void DestroySelf::InvokeDestroySelf() {
    Engine::Runtime::Get().GetWorld().Destroy(GetSceneObject(), _destroySelfTime);
}

Engine::Routine DestroySelf::RoutineDestroySelf() {
    co_await Engine::WaitForSeconds{_destroySelfTime};
    Engine::Runtime::Get().GetWorld().Destroy(GetSceneObject());
}

}  // namespace Kestrel
