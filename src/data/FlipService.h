#pragma once
// Full-screen fades and wipes with completion callbacks; a service created at start-up.

#include "core/SingletonSceneComponent.h"

namespace Zeph {

class FlipService final : public Kestrel::SingletonSceneComponent<FlipService> {};

}  // namespace Zeph
