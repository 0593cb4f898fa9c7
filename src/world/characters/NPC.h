#pragma once
// A non-player character, keyed by its id among the extras; its name keys its models under the extras'
// folder.

#include "core/Enums.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

class NPC : public RoleCharacter {
public:
    // Extras stand on "Role0" with a shadow.
    void SetParam() override;
    void OnAwake() override;
    int32_t CharacterId() const override { return static_cast<int32_t>(npcId); }
    std::string CharacterName() const override { return NameOf(npcId); }
    std::string GetPuppet2DPath() const override;
    std::string GetRig2DPath() const override;

    ENpcId npcId = ENpcId::None;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
