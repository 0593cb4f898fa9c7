#pragma once
// A collectable card lying on a map (entity ids 3951 to 3965); it is an interactive event of its map.
// A card the player owns already stays out of sight, except in the movie test run.

#include "world/characters/ObjectCharacter.h"

namespace Zeph {

class CardCharacter final : public ObjectCharacter {
public:
    void SetParam() override;
    // A hidden card stays hidden whoever activates it again.
    void OnEnabled() override;
    void OnStart() override;

    int32_t GetCardId() const { return CharacterId() - 3950; }

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
