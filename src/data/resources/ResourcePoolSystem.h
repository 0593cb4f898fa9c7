#pragma once
// The subsystem that fills and ticks the scene-object pools.

#include "core/loop/GameSubSystem.h"
#include "core/util/SingletonNewFirst.h"

namespace Zeph {

class ResourcePoolSystem final : public Kestrel::SingletonNewFirst<ResourcePoolSystem>, public Kestrel::GameSubSystem {};

}  // namespace Zeph
