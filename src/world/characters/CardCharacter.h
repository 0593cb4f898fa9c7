#pragma once
// A collectable card lying on a map (entity ids 3951 to 3999); it is an interactive event of its map.

#include "world/characters/ObjectCharacter.h"

namespace Zeph {

class CardCharacter final : public ObjectCharacter {
public:
    void OnStart() override;

    int32_t GetCardId() const { return CharacterId() - 3950; }

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
