#pragma once
// The game object of this game: registers its eight subsystems, reads the configuration at awake and
// creates the services once the resource bundles can be used.

#include "core/loop/Game.h"

namespace Zeph {

class ZephGame final : public Kestrel::Game {
public:
    void awake() override;
    void init() override;
    void addObjects() override;
    bool isReady() override { return _isReady; }

    // The bundle system's completion callback.
    void GameInitComplete();

private:
    void SetScreen();
    void PartialInit();
    void InitCrashReport();

    bool _isReady = false;
};

}  // namespace Zeph
