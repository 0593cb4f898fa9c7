/*
 * Sets up a role that is drawn in the foreground layer, plays its motions on a puppet model and
 * gets an AI policy of its own.
 */
#include "world/characters/Vehicle.h"

#include <string>

#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/ai/VehicleAIPolicy.h"
#include "world/characters/models/ModelPuppet2D.h"

namespace Zeph {

const Engine::ClassInfo& Vehicle::StaticClass() {
    static const auto info = Engine::ComponentClass<Vehicle>("Zeph.Vehicle")
                                 .Base<RoleCharacter>()
                                 .Field<&Vehicle::vehicleId>("vehicleId")
                                 .Build();
    return *info;
}

void Vehicle::SetParam() {
    RoleCharacter::SetParam();
    // Set after the base call, so that the base parameters cannot overwrite it.
    defaultSortingLayer = "ForeGround";
}

void Vehicle::PlayMotion(EMotion motion, float speed) {
    Log("切换动作：" + std::to_string(static_cast<int32_t>(motion)));
    // Without a puppet model the motion is logged but nothing plays.
    if (ModelPuppet2D* puppet = modelPuppet2D.Get()) puppet->PlayMotion(motion, speed);
}

void Vehicle::InitAI() {
    aiPolicy = std::make_unique<VehicleAIPolicy>(*this);
}

}  // namespace Zeph
