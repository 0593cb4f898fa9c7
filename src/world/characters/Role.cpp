/*
 * Fits a role's look to its id and map and adds the parts that only story roles have. SetParam
 * chooses the shadow flag, layer and sort offset; RoleBottom::Init reads the flag and offset when
 * OnAwake builds the shadow, so they must be set by then. OnStart announces the portrait under the
 * same id.
 */
#include "world/characters/Role.h"

#include "core/loop/Game.h"
#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "story/maps/MapMgr.h"

namespace Zeph {

namespace {

// The two shadow figures have no portrait.
bool HasPortrait(int32_t id) {
    return id != 21 && id != 23;
}

}  // namespace

const Engine::ClassInfo& Role::StaticClass() {
    static const auto info = Engine::ComponentClass<Role>("Zeph.Role")
                                 .Base<RoleCharacter>()
                                 .Field<&Role::roleId>("roleId")
                                 .Build();
    return *info;
}

void Role::SetParam() {
    // The flag is only ever cleared here; on other maps hasShadow keeps the value it came with.
    if (MapMgr::nowMapId == EGameMap::纯黑家 || MapMgr::nowMapId == EGameMap::碎片梦境) hasShadow = false;
    defaultSortingLayer = "Role2";
    switch (CharacterId()) {
        case 7:
            headPos = {0.1f, 5.0f, 0};
            break;
        case 10:
            headPos = {0, 5.1f, 0};
            break;
        case 25:
            headPos = {0, 5.3f, 0};
            defaultSortingLayer = "ForeGround";
            // Added to rootSortingOrder: with a root order of 100 the shadow is drawn at 119 and
            // the emote at 120.
            sortOrderOffset = 19;
            break;
        default:
            break;
    }
}

void Role::OnAwake() {
    RoleCharacter::OnAwake();
    // The base class does not build the shadow itself; a kind that wants one calls this.
    InitBottom();
}

void Role::OnStart() {
    RoleCharacter::OnStart();
    if (HasPortrait(CharacterId())) Kestrel::Game::Notify("CV_PORTRAIT_CREATE", CharacterId());
}

std::string Role::GetPuppet2DPath() const {
    return "Animation\\Role\\" + CharacterName() + "\\puppet2D.template";
}

std::string Role::GetRig2DPath() const {
    return "Animation\\Role\\" + CharacterName() + "\\rig2D.template";
}

}  // namespace Zeph
