#pragma once
// The game scene's manager: game time running, the curtain and the in-game panel on entry; the panels,
// the interaction listener and the pools cleared on leaving.

#include "core/scenes/SceneManager.h"

namespace Zeph {

class GameSceneManager final : public SceneManager {
public:
    void Init() override;
    void ShutDown() override;
};

}  // namespace Zeph
