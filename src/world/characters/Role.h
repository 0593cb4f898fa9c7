#pragma once
// A story role, keyed by its role id: its name keys its models under the roles' folder, and every role
// but the two shadow figures has a portrait in the HUD.

#include "core/Enums.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

class Role : public RoleCharacter {
public:
    void OnAwake() override;
    void OnStart() override;
    int32_t CharacterId() const override { return static_cast<int32_t>(roleId); }
    std::string CharacterName() const override { return NameOf(roleId); }
    std::string GetPuppet2DPath() const override;
    std::string GetRig2DPath() const override;

    ERoleId roleId = ERoleId::None;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
