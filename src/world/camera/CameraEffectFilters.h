#pragma once
// The filter each camera effect opens, with the settings it opens with: drawn filters for the effects
// the window can show, the plain CameraFilter record for the others. Effects meant to cover the UI go on
// the UI camera's object when there is one.

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "world/WorldEnums.h"

namespace Zeph {

class CameraOperation;

// Whether the effect covers the UI too.
bool CoversUI(ECameraEffect effect);

// Adds the effect's filter to `camera` with the operation's settings.
Engine::Component& AddEffectFilter(Engine::SceneObject& camera, const CameraOperation& operation);

}  // namespace Zeph
