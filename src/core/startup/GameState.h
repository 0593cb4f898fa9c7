#pragma once
// A state of the game's start-up machine; it sets allowNextState when its work is done.

#include "core/startup/State_C.h"

namespace Zeph {

class GameState : public Kestrel::State_C {
public:
    bool allowNextState = false;
};

}  // namespace Zeph
