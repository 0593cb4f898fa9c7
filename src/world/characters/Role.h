#pragma once
// A story role, keyed by its role id: its name keys its models under the roles' folder, and every role
// but the two shadow figures has a portrait in the HUD. Roles draw on "Role2" and show no shadow in the
// black home or the dream.

#include "core/Enums.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

class Role : public RoleCharacter {
public:
    void SetParam() override;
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
