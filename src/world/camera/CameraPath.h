#pragma once
// The eased path of a camera move by an offset.

#include "engine/math/Vector3.h"

namespace Zeph {

// Spherical interpolation about the world origin: the direction turns by angle and the length changes
// linearly; t is clamped to [0, 1].
Engine::Vector3 SlerpPath(Engine::Vector3 from, Engine::Vector3 to, float t);

}  // namespace Zeph
