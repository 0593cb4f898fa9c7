/*
 * Covers several ids of one figure, which differ in head anchor, shadow, layer, idle table and
 * ambient AI. SetParam, InitAI and NextIdle each choose by CharacterId on their own, so a new id
 * has to be considered in all three.
 */
#include "world/characters/Oskarn.h"

#include "engine/scene/ComponentRegistry.h"
#include "story/maps/MapMgr.h"
#include "world/ai/OskarnAIPolicy.h"
#include "world/characters/IdleVariation.h"

namespace Zeph {

namespace {

// Two separate pairs share the table. The completed name selects the row, so the loop with the
// guitar leads to 72 and the one without it to 2.
constexpr IdleVariant kSuit[] = {{"idle_45_suit", 2, true},
                                 {"idle_45_suit_blink", 1, false},
                                 {"idle_45_suit_with_guitar", 72, true},
                                 {"idle_45_suit_with_guitar_blink", 71, false}};
constexpr IdleVariant kClerk[] = {{"idle_0_sit", 532, true}, {"idle_blink_0_sit", 531, false}};

}  // namespace

const Engine::ClassInfo& Oskarn::StaticClass() {
    static const auto info = Engine::ComponentClass<Oskarn>("Zeph.Oskarn").Base<Role>().Build();
    return *info;
}

void Oskarn::SetParam() {
    Role::SetParam();
    // The layer for all ids; the switch below may still replace it, as 17 does in the classroom.
    defaultSortingLayer = "Role3";
    switch (CharacterId()) {
        case 4:
            headPos = {0, 5.3f, 0};
            shadowPos = {0, -0.1f, 0};
            break;
        case 17:
            headPos = {0, 5.1f, 0};
            if (MapMgr::nowMapId == EGameMap::教室) defaultSortingLayer = "Default";
            break;
        case 28:
            headPos = {0, 5.3f, 0};
            break;
        case 29:
            headPos = {0, 5.6f, 0};
            break;
        case 30:
            headPos = {0, 5.4f, 0};
            shadowPos = {0, -0.1f, 0};
            break;
        default:
            break;
    }
}

void Oskarn::InitAI() {
    const int32_t id = CharacterId();
    // Other ids leave aiPolicy untouched here.
    if (id == 4 || id == 30) aiPolicy = std::make_unique<OskarnAIPolicy>(*this);
}

std::optional<EMotion> Oskarn::NextIdle(std::string_view completed) const {
    switch (CharacterId()) {
        case 4:
            return IdleAfter(kSuit, completed);
        case 28:
            return IdleAfter(kClerk, completed);
        // Ids 17, 29 and 30 have anchors above but no idle table, so a completed animation asks
        // for nothing further.
        default:
            return std::nullopt;
    }
}

}  // namespace Zeph
