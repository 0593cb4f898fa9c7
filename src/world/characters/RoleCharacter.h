#pragma once
// A character with movement states: story roles, NPCs, passers-by and vehicles. The story drives it
// through a few entry points (motion, facing, idle posture, a walk for a time at a speed, a jump,
// following, player control, look and layer, emotes and bubbles); its current state moves it each frame.

#include <map>
#include <memory>
#include <string>

#include "core/Enums.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/routine/Routine.h"
#include "world/WorldEnums.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterEnums.h"
#include "world/characters/StateHandler.h"

namespace Zeph {

class CharacterOperation;
class DialogTable;
class ModelPuppet2D;
class ModelRig2D;

class RoleCharacter : public Character {
public:
    // On the skeletal model when its table has the motion, else on the bone-sprite model.
    void PlayMotion(EMotion motion, float speed) override;
    // Also mirrors the model, the other way while backing.
    void ChangeDirection(float x) override;
    // Loads the bone-sprite model, then the skeletal one; the still picture stays unless one shows a skeleton.
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void UpdateSkin() override;
    void HandleDestroy() override;
    bool SetFocus(bool flag) override;
    float GetCameraBindPosX() const override;

    // The state factory: idle, walking, backing, running.
    virtual std::unique_ptr<StateHandler> CreateHandler(ERoleState state);
    virtual void SetControl(bool flag);
    // Straight to the target, ending idle unless forbiddenIdleAfterJumping.
    virtual void StartJumping(const Engine::Vector3& target);
    // After motionTime, the current state's motion plays again.
    virtual void BackToDefaultState();
    // Whether leaving a seated or squatting motion puts the role back on the map's line.
    virtual bool CheckResetPos(int32_t currentMotion, int32_t newMotion);

    // Moves by the offset, turning toward where it goes.
    void Move(const Engine::Vector3& offset);
    void SetState(ERoleState state, const StateHandler::StateData& data);
    // None keeps the default posture.
    void StartIdle(EIdleType idleType);
    void SetDefaultIdle(EIdleType idleType);
    bool IsMoving() const { return roleState != ERoleState::闲置; }
    // (Re)starts the walk the operation describes: its speed for its run time.
    void StartMoving(CharacterOperation& operation);
    // 0 stops following.
    void SetFollow(int32_t characterId);
    // Unless forbiddenResetPos, the role goes back onto the map's default line.
    void SetSortingLayer(const std::string& layer, bool forbiddenResetPos);
    void SetSkin(ESkin skin);
    void SetMotionSpeed(float speed);
    void ShowExpress(ECharacterExpress express);
    void HideExpress();
    void ShowBubbleDialog(const DialogTable& row, int32_t taskId);
    // At once onto the map's default line at the role's own x.
    void ResetPos();

    std::map<ERoleState, std::unique_ptr<StateHandler>> stateDic;
    EIdleType defaultIdleType = EIdleType::None;
    ERoleState roleState = ERoleState::闲置;
    StateHandler* stateHandler = nullptr;  // one of stateDic's, or none
    EMotion curMotion = EMotion::None;
    float speedHorizontal = 0;  // units per second along x while a scripted move runs
    bool forbiddenIdleAfterMoving = false;
    bool forbiddenIdleAfterJumping = false;
    bool forbiddenResetPos = false;
    bool ForceBackwards = false;
    bool allowControl = false;
    bool forbiddenAI = false;
    Engine::Ref<ModelPuppet2D> modelPuppet2D;
    Engine::Ref<ModelRig2D> modelRig2D;
    std::shared_ptr<CharacterOperation> walkingOperation;
    Engine::Ref<RoleCharacter> autoFaceRole;
    Engine::Ref<RoleCharacter> followRole;
    int32_t followerId = 0;
    Engine::Ref<Engine::SceneObject> express;  // the emote over the head, made on first use
    Engine::Ref<Engine::Animator> animatorExpress;

    static const Engine::ClassInfo& StaticClass();

private:
    struct Walk {
        std::shared_ptr<CharacterOperation> operation;
        bool backwards = false;
        float speed = 0;
        float seconds = 0;
    };
    Engine::Routine IEMoving(Walk walk);
    Engine::Routine IEJumping(Engine::Vector3 start, Engine::Vector3 target);
    Engine::Routine IEExpress(float clipTime, float height, float scale);
    Engine::Routine IEBackToDefaultState();
    void CreateExpress();
    // A live copy of the model template under the model root, its scale kept; null when none loads.
    Engine::SceneObject* LoadModel(const std::string& path);

    Engine::RoutineHandle moving_;
    Engine::RoutineHandle jumping_;
    Engine::RoutineHandle expressing_;
    // The emote's template is looked for once: a missing one is reported once, not at every emote.
    bool expressLookedFor_ = false;
};

}  // namespace Zeph
