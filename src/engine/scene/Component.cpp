/*
 * Forwards a component's requests to its scene object, or through it to the world and its routine
 * scheduler, so owner_ must be set before these calls.
 */
#include "engine/scene/Component.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

void Component::SetEnabled(bool enabled) { owner_->GetWorld().SetEnabled(*this, enabled); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return owner_->GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    // An empty handle, or one whose routine belongs to another component, is ignored.
    if (handle && handle.State()->owner == this) owner_->GetWorld().Routines().Stop(handle.State());
}

void Component::StopAllRoutines() { owner_->GetWorld().Routines().StopAll(*this); }

}  // namespace Engine
