/*
 * Gives extras their defaults and builds their model paths from the name that belongs to npcId.
 */
#include "world/characters/NPC.h"

#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"

namespace Zeph {

const Engine::ClassInfo& NPC::StaticClass() {
    static const auto info =
        Engine::ComponentClass<NPC>("Zeph.NPC").Base<RoleCharacter>().Field<&NPC::npcId>("npcId").Build();
    return *info;
}

void NPC::SetParam() {
    hasShadow = true;
    defaultSortingLayer = "Role0";
}

void NPC::OnAwake() {
    RoleCharacter::OnAwake();
    InitBottom();
}

// The name is used as a folder, so renaming an id in NameOf also changes where both of its models
// are looked for.
std::string NPC::GetPuppet2DPath() const {
    return "Animation\\NPC\\" + CharacterName() + "\\puppet2D.template";
}

std::string NPC::GetRig2DPath() const {
    return "Animation\\NPC\\" + CharacterName() + "\\rig2D.template";
}

}  // namespace Zeph
