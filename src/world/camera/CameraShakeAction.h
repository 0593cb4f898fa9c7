#pragma once
// A timed action standing for a camera shake; beginning it changes nothing.

#include "world/camera/ActionBase.h"

namespace Kestrel {

class CameraShakeAction final : public ActionBase {};

}  // namespace Kestrel
