#pragma once
// The bird of the street maps: it perches, pecks and flies between the perches its manager lists.

#include "engine/scene/Ref.h"
#include "world/ai/BirdManager.h"
#include "world/characters/NPC.h"

namespace Zeph {

class Bird : public NPC {
public:
    Engine::Ref<BirdManager> birdManager;  // the map's manager that placed it
};

}  // namespace Zeph
