#pragma once
// Switches scenes through the small transit scene "empty". The screen's layout orientation lives here
// too; the world-to-UI conversion reads it.

#include <cstdint>

#include "core/GameSubSystem.h"
#include "core/SingletonNewFirst.h"

namespace Zeph {

enum class ScreenState : int32_t { Vertical = 0, Horizontal = 1 };

class SceneLoader final : public Kestrel::SingletonNewFirst<SceneLoader>, public Kestrel::GameSubSystem {
public:
    ScreenState SceenState = ScreenState::Horizontal;
};

}  // namespace Zeph
