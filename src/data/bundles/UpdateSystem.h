#pragma once
// The resource hot update's subsystem.

#include "core/loop/GameSubSystem.h"
#include "core/util/SingletonNewFirst.h"

namespace Zeph {

class UpdateSystem final : public Kestrel::SingletonNewFirst<UpdateSystem>, public Kestrel::GameSubSystem {};

}  // namespace Zeph
