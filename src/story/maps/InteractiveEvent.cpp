#include "story/maps/InteractiveEvent.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "story/tasks/PlayerEventListener.h"

namespace Zeph {

void InteractiveEvent::Exit(bool /*executeEvent*/) {
    if (PlayerEventListener::GetCurrentEvent() == this) PlayerEventListener::SetCurrentEvent(nullptr);
    Engine::Runtime::Get().GetWorld().Destroy(GetSceneObject());
    PlayerEventListener::RemoveEvent(*this);
    isExecuting = false;
}

}  // namespace Zeph
