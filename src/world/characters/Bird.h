#pragma once
// A bird of a flock: it perches, pecks and flies between the perches its manager lists, draws without a
// shadow (indoors behind the window on the default layer) and starts up when the player or the bus comes
// near.

#include "engine/scene/Ref.h"
#include "world/ai/BirdManager.h"
#include "world/characters/NPC.h"

namespace Zeph {

class Bird final : public NPC {
public:
    void SetParam() override;
    void OnAwake() override;
    // Straight back to motion 0.
    void BackToDefaultState() override;
    void InitAI() override;
    // The player character or the bus coming near makes it hold still; its policy decides what follows.
    void HandleTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<BirdManager> birdManager;  // the map's manager that placed it

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
