#pragma once
// A role character that drives through the street maps: the bus and the ambient traffic. It draws in
// front of the roles, casts no ground shadow, and animates on its bone-sprite model alone.

#include <string>

#include "core/Enums.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

class Vehicle : public RoleCharacter {
public:
    void SetParam() override;
    // Straight onto the bone-sprite model: a vehicle has no postures to hide and no line to stand on.
    void PlayMotion(EMotion motion, float speed) override;
    int32_t CharacterId() const override { return static_cast<int32_t>(vehicleId); }
    std::string CharacterName() const override { return NameOf(vehicleId); }
    std::string GetPuppet2DPath() const override { return "Animation\\Vehicle\\" + CharacterName() + ".template"; }
    // No skeletal model.
    std::string GetRig2DPath() const override { return {}; }
    void InitAI() override;

    EVehicleId vehicleId = EVehicleId::None;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
