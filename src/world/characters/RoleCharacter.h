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
#include "world/ai/AIBehaviour.h"
#include "world/ai/AIPolicy.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterEnums.h"
#include "world/characters/RoleBottom.h"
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

    // Gives the role its AI policy, if its kind has one; the base has none.
    virtual void InitAI() {}
    // The state factory: idle, walking, backing, running.
    virtual std::unique_ptr<StateHandler> CreateHandler(ERoleState state);
    // Every movement state leaves the role free for the story.
    virtual bool IsFree() const { return static_cast<int32_t>(roleState) < 4; }
    virtual void SetControl(bool flag);
    // Straight to the target, ending idle unless forbiddenIdleAfterJumping.
    virtual void StartJumping(const Engine::Vector3& target);
    // After motionTime (when set) the current state starts over, replaying its motion after a one-off.
    virtual void BackToDefaultState();
    // Whether going from the current motion to the new one stands the role back on the map's line: true
    // when it leaves a seated or squatting motion for anything but a seated one. A pending
    // forbiddenResetPos answers false once instead.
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
    // Ends the scripted move early when the role allows it (allowStopWhenWalk).
    void StopMoving() { moveFlag = false; }
    // 0 stops following.
    void SetFollow(int32_t characterId);
    // None only drops the current behaviour; the current state again changes nothing.
    void SetAI(EAIState state, const AIBehaviour::Data& data = {});
    // Keeps the behaviour for its state; a state keeps the first one it was given. Returns the kept one.
    AIBehaviour* AddAI(EAIState state, std::unique_ptr<AIBehaviour> behaviour);
    // Unless forbiddenResetPos, the role goes back onto the map's default line.
    void SetSortingLayer(const std::string& layer, bool forbiddenResetPos);
    void SetSkin(ESkin skin);
    void SetMotionSpeed(float speed);
    void ShowExpress(ECharacterExpress express);
    void HideExpress();
    // The row in a bubble from the pool over the head, for the NPC task; false when no bubble could be had.
    bool ShowBubbleDialog(std::shared_ptr<const DialogTable> row, int32_t taskId);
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
    bool allowStopWhenWalk = false;
    std::map<EAIState, std::unique_ptr<AIBehaviour>> aiDic;
    AIBehaviour* aiBehaviour = nullptr;  // one of aiDic's, or none
    EAIState aiState = EAIState::None;
    std::unique_ptr<AIPolicy> aiPolicy;
    bool moveFlag = true;  // cleared to end a move that allowStopWhenWalk lets stop early
    Engine::Ref<RoleBottom> roleBottom;
    bool hasShadow = true;
    Engine::Vector3 shadowScale45{0.8f, 0.8f, 0.8f};
    Engine::Vector3 shadowScale90{1.2f, 1.2f, 1.2f};
    Engine::Vector3 shadowScale180{0.8f, 0.8f, 0.8f};
    Engine::Vector3 shadowScale0{0.8f, 0.8f, 0.8f};
    Engine::Vector3 shadowPos;
    std::shared_ptr<CharacterOperation> walkingOperation;
    Engine::Ref<RoleCharacter> autoFaceRole;
    Engine::Ref<RoleCharacter> followRole;
    int32_t followerId = 0;
    Engine::Ref<Engine::SceneObject> express;  // the emote over the head, made on first use
    Engine::Ref<Engine::Animator> animatorExpress;

    static const Engine::ClassInfo& StaticClass();

protected:
    // The ground shadow under the role, from its shared template.
    void InitBottom();

private:
    struct Walk {
        std::shared_ptr<CharacterOperation> operation;
        bool backwards = false;
        float speed = 0;
        float seconds = 0;
    };
    Engine::Routine IEMoving(Walk walk);
    Engine::Routine IEBackToDefaultState();
    Engine::Routine IEJumping(Engine::Vector3 start, Engine::Vector3 target);
    Engine::Routine IEExpress(float clipTime, float height, float scale);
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
