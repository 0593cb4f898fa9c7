#pragma once
// A bird of a flock: it draws without a shadow, indoors behind the window on the default layer, and
// starts up when the player or the bus comes near.

#include "world/characters/NPC.h"

namespace Zeph {

class Bird final : public NPC {
public:
    void SetParam() override;
    void OnAwake() override;
    // Straight back to motion 0.
    void BackToDefaultState() override;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
