#pragma once
// The filter each camera effect opens, with the settings it opens with. Effects meant to cover the UI go
// on the UI camera's object when there is one.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "world/WorldEnums.h"

namespace Zeph {

class CameraOperation;

// Whether the effect covers the UI too.
bool CoversUI(ECameraEffect effect);

// The member name, as the camera's log lines show it.
std::string NameOf(ECameraEffect effect);

// Adds the effect's filter to `camera` with the operation's settings; null for a number no effect has.
Engine::Component* AddEffectFilter(Engine::SceneObject& camera, const CameraOperation& operation);

}  // namespace Zeph
