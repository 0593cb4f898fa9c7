#pragma once
// The game's start-up machine as a registered subsystem: "Game" stays active for the whole run and its
// children run one after the other from "Init" to "Start".

#include "core/startup/GameLogic.h"

namespace Zeph {

class GameStateSystem : public Kestrel::GameLogic {
public:
    // Builds the start-up tree and enters "Init" (and so "Game").
    void init() override;

    // Posts "Login" to the game's machine; no state answers it.
    static void backToLogin();
};

}  // namespace Zeph
