/*
 * Keeps a still role in an idle posture and watches for a reason to leave it. Entry data goes
 * through the OnParam callback, which settles the posture and lowers the head. OnMotion then plays
 * that posture's motion, sets its shadow and, if the posture changed, moves the furniture. OnParam
 * has to run before OnMotion, or the motion belongs to the previous posture. MyUpdate polls for
 * movement, and OnStop undoes the head offset and the shadow.
 */
#include "world/characters/StateIdle.h"

#include <memory>

#include "core/util/ZephHelper.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/operations/CharacterOperation.h"
#include "world/characters/MoveInput.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

constexpr int32_t kBus = 1501;
constexpr int32_t kBird = 1101;
constexpr int32_t kHomeChair = 3201;
constexpr int32_t kClassroomChair = 3855;
constexpr int32_t kFoodStall = 2002;
constexpr int32_t kSeated = 201;
constexpr int kNoShadow = StateHandler::kNoShadow;

struct Posture {
    int32_t motion;
    int shadow;  // the shadow's facing angle, or none
};

// Turns a posture number into a motion and a shadow angle: 11 gives motion 101 with the shadow at
// 90. An unlisted number gives motion 0, for which OnMotion starts nothing but still hides the
// shadow.
Posture PostureOf(int32_t type) {
    switch (type) {
        case 1:
            return {1, 45};
        case 2:
            return {81, 45};
        case 3:
            return {91, 45};
        case 4:
            return {71, 45};
        case 5:
            return {61, 45};
        case 11:
            return {101, 90};
        case 21:
            return {501, 0};
        case 26:
            return {401, 180};
        case 31:
            return {201, kNoShadow};
        case 32:
            return {281, kNoShadow};
        case 33:
            return {261, kNoShadow};
        case 34:
            return {263, kNoShadow};
        case 41:
            return {301, kNoShadow};
        case 42:
            return {381, kNoShadow};
        case 43:
            return {361, kNoShadow};
        case 51:
            return {451, kNoShadow};
        case 56:
            return {531, 0};
        case 61:
            return {551, 45};
        case 71:
            return {571, 90};
        case 81:
            return {591, 0};
        default:
            return {0, kNoShadow};
    }
}

struct Offset {
    bool moves;
    float x, y;
};

// Where the head sits in a seated or squatting posture, for each figure's build.
Offset HeadOffset(int32_t type, int32_t id) {
    // These four postures share one set of offsets, chosen by figure alone: posture 33 gives
    // figure 9 (-0.28, -1) and an unlisted figure (0, -1.5).
    if (type >= 31 && type <= 34) {
        if (id == 2) return {true, 0, -1.3f};
        if (id == 3) return {true, 0, -0.8f};
        if (id == 9) return {true, -0.28f, -1};
        return {true, 0, -1.5f};
    }
    switch (type) {
        case 41:
            if (id == 2) return {true, -0.15f, -0.85f};
            if (id == 15) return {true, 0, -1.1f};
            if (id == 1) return {true, 0.4f, -1};
            if (id == 30) return {true, 0, -1.35f};
            if (id == 11) return {true, -0.4f, 0};
            return {true, 0, -1};
        case 42:
        case 43:
            return {true, 0, id == 1 ? -1.2f : -1.1f};
        case 51:
            return {true, 0, -1.5f};
        case 56:
            if (id == 11) return {true, 0, -0.1f};
            if (id == 17) return {true, 0, -0.8f};
            return {true, 0, -1.5f};
        case 61:
            return {true, 0, -2.6f};
        case 71:
            return id == 8 ? Offset{true, -0.3f, -1.55f} : Offset{true, 0, -2.55f};
        case 81:
            return {true, 0, -2.45f};
        // With moves false the caller skips OffsetHead, so the head keeps the offset it has; the
        // return to zero is left to OnStop.
        default:
            return {false, 0, 0};
    }
}

// The object plays the motion as the story's motion step would.
void PlayObjectMotion(int32_t objectId, int32_t motion) {
    auto step = std::make_shared<CharacterOperation>();
    step->eCharacterOperation = ECharacterOperation::动作;
    step->characterId = objectId;
    step->motion = static_cast<EMotion>(motion);
    step->playSpeed = 1;
    step->PlayMotion();
}

}  // namespace

StateIdle::StateIdle(RoleCharacter& role) : StateHandler(role, ERoleState::闲置) {
    // The callback captures this, which holds because the handler owns the callback and can be
    // neither copied nor moved.
    OnParam = [this](const StateData& data) {
        // The pointer form of any_cast gives null instead of throwing when the first item has
        // another type. Empty data, a wrong type and an explicit None therefore all end at the
        // role's default posture.
        const auto* given = data.empty() ? nullptr : std::any_cast<EIdleType>(&data.front());
        idleType = given ? *given : EIdleType::None;
        if (idleType == EIdleType::None) idleType = roleCharacter.defaultIdleType;
        if (const Offset head = HeadOffset(static_cast<int32_t>(idleType), roleCharacter.CharacterId());
            head.moves)
            roleCharacter.OffsetHead(head.x, head.y, 0);
    };
}

void StateIdle::OnMotion() {
    // The bus and the bird have no postures: they idle on their standing motion (the bird's motion 1 is
    // its flight).
    if (const int32_t id = roleCharacter.CharacterId(); id == kBus || id == kBird) {
        roleCharacter.PlayMotion(EMotion::None, 1);
        return;
    }
    // MoveFurniture compares the old posture with the new one, so lastIdleType may change only
    // after it has run; otherwise getting up would go unnoticed. Playing the same posture again
    // leaves the furniture alone.
    if (idleType != lastIdleType) {
        MoveFurniture();
        lastIdleType = idleType;
    }
    const Posture posture = PostureOf(static_cast<int32_t>(idleType));
    if (posture.motion != 0) roleCharacter.PlayMotion(static_cast<EMotion>(posture.motion), 1);
    DisplayShadow(posture.shadow);
}

// A role sitting down on a chair, or getting up, moves the chair with it.
void StateIdle::MoveFurniture() const {
    const int32_t id = roleCharacter.CharacterId();
    // True for the posture being left as well as the one being taken. At home, figure 1 going from
    // posture 1 to 51 sends the chair motion 201, and going from 51 back to 1 sends it motion 0.
    const auto involves = [this](int32_t type) {
        return static_cast<int32_t>(lastIdleType) == type || static_cast<int32_t>(idleType) == type;
    };
    const auto seatedIn = [this](int32_t type) { return static_cast<int32_t>(idleType) == type; };
    if (MapMgr::nowMapId == EGameMap::家 && (id == 1 || id == 3) && involves(51)) {
        PlayObjectMotion(kHomeChair, seatedIn(51) ? kSeated : 0);
    } else if (MapMgr::nowMapId == EGameMap::教室 && (id == 1 || id == 15) && involves(41)) {
        PlayObjectMotion(kClassroomChair, seatedIn(41) ? kSeated : 0);
    } else if (MapMgr::nowMapId == EGameMap::主街道 && id == 1 && involves(33)) {
        PlayObjectMotion(kFoodStall, seatedIn(33) ? kSeated : 0);
        // The stall's foreground would cover her at its table.
        const MapMgr* maps = GameFacade::GetMapMgr();
        // Without a map manager or a matching node this is null and nothing is switched. Leaving
        // posture 33 comes through here too and shows the foreground again.
        if (Engine::Transform* front =
                maps ? ZephHelper::FindChildNode(maps->nowMapTrans.Get(), "前景") : nullptr)
            front->GetSceneObject().SetActive(!seatedIn(33));
    }
}

// Leaves lastIdleType as it is, so the next idle still knows which posture was shown last and can
// move the furniture back.
void StateIdle::OnStop() {
    StateHandler::OnStop();
    roleCharacter.OffsetHead(0, 0, 0);
    DisplayShadow(kNoShadow);
}

// A scripted speed is tested first and picks between backing and walking; steering counts only at
// speed zero and leads only to walking.
void StateIdle::MyUpdate() {
    if (roleCharacter.speedHorizontal != 0)
        SwitchTo(roleCharacter.ForceBackwards ? ERoleState::倒退 : ERoleState::行走);
    else if (MoveInput::Steered(roleCharacter))
        SwitchTo(ERoleState::行走);
}

}  // namespace Zeph
