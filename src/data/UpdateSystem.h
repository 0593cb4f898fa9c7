#pragma once
// The resource hot update's subsystem.

#include "core/GameSubSystem.h"
#include "core/SingletonNewFirst.h"

namespace Zeph {

class UpdateSystem final : public Kestrel::SingletonNewFirst<UpdateSystem>, public Kestrel::GameSubSystem {};

}  // namespace Zeph
