/*
 * Turns the story's orders into state changes, timed routines and calls on the two models. OnAwake
 * loads the models, OnStart enters idle and then starts the AI, and OnUpdate runs the state
 * handler, the AI policy and the auto-facing in that order. SetState and SetAI work alike: a map
 * owns one object per state and a raw pointer marks the current one. Walks, jumps and emotes each
 * keep a routine handle, so a new one replaces the one still running. A walk routine only sets
 * speed and flags; it does not change the position itself.
 */
#include "world/characters/RoleCharacter.h"

#include <algorithm>
#include <cmath>

#include "core/loop/Game.h"
#include "core/util/ZephHelper.h"
#include "data/bundles/ResourceMgr.h"
#include "data/resources/GoCacheService.h"
#include "data/saves/SaveService.h"
#include "data/saves/SystemSave.h"
#include "data/tables/TableRecords.h"
#include "diagnostics/LogOutService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIFieldTypes.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/operations/CharacterOperation.h"
#include "ui/widgets/bubble/BubbleDialog.h"
#include "world/AudioSystem.h"
#include "world/characters/StateBacking.h"
#include "world/characters/StateIdle.h"
#include "world/characters/StateRunning.h"
#include "world/characters/StateWalking.h"
#include "world/characters/models/ModelPuppet2D.h"
#include "world/characters/models/ModelRig2D.h"

namespace Zeph {

namespace {

constexpr std::string_view kSilhouette = "剪纸背影";
constexpr std::string_view kBottomTemplate = "Templates\\Characters\\RoleBottom.template";
constexpr std::string_view kExpressTemplate = "Animation\\小表情\\puppet2d.template";
// Counted from the moment the emote has reached full size.
constexpr float kExpressSeconds = 2;
constexpr uint32_t kBubbleSound = 302;
// Jumps cross this many units a second.
constexpr float kJumpSpeed = 20;

// Postures that face the viewer or away: the camera frames the role itself, not the space before it.
bool FacesViewer(EIdleType type) {
    const auto v = static_cast<int32_t>(type);
    return v == 21 || v == 26 || v == 51 || v == 56 || v == 81;
}

bool InRange(int32_t motion, int32_t from, int32_t to) {
    return motion >= from && motion <= to;
}

// Seated and squatting motions sit off the map's standing line.
bool OffTheLine(int32_t motion) {
    // Both ends of a range count: 400 is off the line, 401 is on it.
    return InRange(motion, 201, 400) || InRange(motion, 451, 500) || InRange(motion, 531, 600);
}

}  // namespace

const Engine::ClassInfo& RoleCharacter::StaticClass() {
    static const auto info = Engine::ComponentClass<RoleCharacter>("Zeph.RoleCharacter")
                                 .Base<Character>()
                                 .Field<&RoleCharacter::defaultIdleType>("defaultIdleType")
                                 .Field<&RoleCharacter::allowStopWhenWalk>("allowStopWhenWalk")
                                 .Field<&RoleCharacter::hasShadow>("hasShadow")
                                 .Field<&RoleCharacter::shadowScale45>("shadowScale45")
                                 .Field<&RoleCharacter::shadowScale90>("shadowScale90")
                                 .Field<&RoleCharacter::shadowScale180>("shadowScale180")
                                 .Field<&RoleCharacter::shadowScale0>("shadowScale0")
                                 .Field<&RoleCharacter::shadowPos>("shadowPos")
                                 .Build();
    return *info;
}

void RoleCharacter::OnAwake() {
    // A model already set is kept, and an empty path means this kind has no such model.
    if (!modelPuppet2D && !GetPuppet2DPath().empty())
        if (Engine::SceneObject* puppet = LoadModel(GetPuppet2DPath())) {
            modelPuppet2D = puppet->GetComponent<ModelPuppet2D>();
            if (ModelPuppet2D* model = modelPuppet2D.Get()) model->Init(*this);
        }
    if (!modelRig2D && !GetRig2DPath().empty())
        if (Engine::SceneObject* rig = LoadModel(GetRig2DPath())) {
            // Unlike the bone-sprite template, which must bring its own component, the skeletal
            // one has it added when it lacks one.
            modelRig2D = &rig->GetOrAddComponent<ModelRig2D>();
            modelRig2D->Init(*this);
        }
}

Engine::SceneObject* RoleCharacter::LoadModel(const std::string& path) {
    Engine::Transform* root = modelParent.Get();
    // Null at any step here only means the role goes without this model; OnAwake carries on.
    if (!root) return nullptr;
    const auto info = ResourceMgr::LoadSync(path);
    Engine::SceneObject* model = info ? info->Instantiate(true) : nullptr;
    if (!model) return nullptr;
    Engine::Transform& t = model->GetTransform();
    // Parented before the resets below, because local position and rotation are relative to the
    // parent.
    t.SetParent(root, false);
    t.SetLocalPosition(Engine::Vector3::Zero());
    t.SetLocalRotation(Engine::Quaternion::Identity());
    return model;
}

void RoleCharacter::OnStart() {
    Character::OnStart();
    // A role that already has a default layer is left out of the count.
    if (defaultSortingLayer.empty())
        if (MapMgr* maps = GameFacade::GetMapMgr()) ++maps->characterCount;
    // Idle comes before the AI, so the policy starts on a role that already has a state handler.
    StartIdle(EIdleType::None);
    // Read only at this point: forbiddenAI has to be set before the role starts to keep the policy
    // from being made.
    if (!forbiddenAI) {
        InitAI();
        if (aiPolicy) aiPolicy->OnStart();
    }
    // Met once, listed for good: the settings save is written at the next chance.
    SaveService& saves = SaveService::Instance();
    if (saves.systemSave) {
        saves.systemSave->AddRoleOpened(CharacterId());
        saves.saveSystemFlag = true;
    }
}

void RoleCharacter::InitBottom() {
    Engine::SceneObject* bottom = ResourceMgr::GetSceneObject(kBottomTemplate, &GetTransform(), "Bottom");
    if (!bottom) return;
    modelBottom = &bottom->GetTransform();
    roleBottom = bottom->GetComponent<RoleBottom>();
    // Init copies the shadow scales, place and sort order out of the role, so later changes to
    // those fields do not reach the shadow by themselves.
    if (roleBottom) roleBottom->Init(*this);
}

void RoleCharacter::OnUpdate() {
    // A state entered during this frame's update acts in the same frame, so a walk covers its whole run
    // time.
    StateHandler* before = stateHandler;
    if (stateHandler) stateHandler->MyUpdate();
    // Handlers are compared, so one that merely restarted its own state is not updated twice. A
    // state entered during this second update waits for the next frame.
    if (stateHandler && stateHandler != before) stateHandler->MyUpdate();
    // Runs after the state updates, so a state the policy enters here gets its first update in the
    // next frame.
    if (aiPolicy) aiPolicy->Update();
    if (RoleCharacter* other = autoFaceRole.Get()) {
        // Facing left is 1 and facing right is -1. With this role at x 2 and the other at 5 the
        // result is -1; at equal x it is 1.
        const float wanted = GetTransform().Position().x < other->GetTransform().Position().x ? -1.0f : 1.0f;
        if (wanted != directionX) ChangeDirection(wanted);
    }
}

void RoleCharacter::HandleDestroy() {
    Character::HandleDestroy();
    // Covers every state the role has ever entered, not just the current one.
    for (auto& [state, handler] : stateDic) handler->OnDestroy();
}

std::unique_ptr<StateHandler> RoleCharacter::CreateHandler(ERoleState state) {
    switch (state) {
        case ERoleState::闲置:
            return std::make_unique<StateIdle>(*this);
        case ERoleState::行走:
            return std::make_unique<StateWalking>(*this);
        case ERoleState::倒退:
            return std::make_unique<StateBacking>(*this);
        case ERoleState::奔跑:
            return std::make_unique<StateRunning>(*this);
    }
    return nullptr;
}

// Entering the current state again is not skipped: it stops and starts over, which is how
// BackToDefaultState replays the state's motion.
void RoleCharacter::SetState(ERoleState state, const StateHandler::StateData& data) {
    if (stateHandler) stateHandler->OnStop();
    auto found = stateDic.find(state);
    if (found == stateDic.end()) {
        std::unique_ptr<StateHandler> made = CreateHandler(state);
        if (!made) {
            // The old handler has already been stopped, so none may stay current; OnUpdate copes
            // with null.
            stateHandler = nullptr;
            LogOutService::Instance().LogInfo(NameOf(state) + "状态没有实例", Engine::LogType::Error);
            return;
        }
        // The map owns the handler, so the next visit to this state reuses it along with whatever
        // its fields hold.
        found = stateDic.emplace(state, std::move(made)).first;
    }
    stateHandler = found->second.get();
    // Must precede the assignment below, or the state left behind would be lost. On a restart
    // lastState equals the state itself.
    stateHandler->lastState = roleState;
    roleState = state;
    stateHandler->OnStart();
    // OnStart runs first, so it can still install OnParam; the motion comes last, once the data
    // has been applied.
    if (stateHandler->OnParam) stateHandler->OnParam(data);
    stateHandler->OnMotion();
}

void RoleCharacter::StartIdle(EIdleType idleType) {
    if (idleType != EIdleType::None) SetDefaultIdle(idleType);
    // The type is handed on as given: None reaches the idle state as None, while defaultIdleType
    // keeps the posture.
    SetState(ERoleState::闲置, {idleType});
}

void RoleCharacter::SetDefaultIdle(EIdleType idleType) {
    if (idleType == defaultIdleType) return;
    defaultIdleType = idleType;
    Log("设置闲置状态：" + NameOf(idleType));
}

void RoleCharacter::PlayMotion(EMotion motion, float speed) {
    ModelPuppet2D* puppet = modelPuppet2D.Get();
    ModelRig2D* rig = modelRig2D.Get();
    if (puppet) puppet->HideModel(motion);
    if (rig) rig->HideModel(motion);
    // Compares the old motion with the new one, so it has to run before curMotion is overwritten.
    if (CheckResetPos(static_cast<int32_t>(curMotion), static_cast<int32_t>(motion))) ResetPos();
    curMotion = motion;
    // The return value picks the model. When the skeletal one declines, the bone-sprite model is
    // shown and plays instead; without one, neither model's display is switched here.
    if (rig && rig->PlayMotion(motion, speed)) {
        rig->DisplayModel(true);
        if (puppet) puppet->DisplayModel(false);
    } else if (puppet) {
        puppet->DisplayModel(true);
        puppet->PlayMotion(motion, speed);
        if (rig) rig->DisplayModel(false);
    }
}

void RoleCharacter::ChangeDirection(float x) {
    directionX = x;
    // Backing flips only the drawing: with x 1 the scale becomes -1, while directionX still holds
    // 1.
    const float applied = roleState == ERoleState::倒退 ? -x : x;
    const Engine::Vector3 mirrored{applied, 1, 1};
    if (modelParent) modelParent->SetLocalScale(mirrored);
    if (modelHead) modelHead->SetLocalScale(mirrored);
    if (Engine::Transform* silhouette = ZephHelper::FindChildNode(&GetTransform(), kSilhouette))
        silhouette->SetLocalScale(mirrored);
}

void RoleCharacter::Move(const Engine::Vector3& offset) {
    // Offsets shorter than 0.00001 units are dropped, so a role at rest neither moves nor turns.
    if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < 1e-10f) return;
    // An offset with no x part keeps the present facing.
    if (offset.x < 0)
        ChangeDirection(1);
    else if (offset.x > 0)
        ChangeDirection(-1);
    GetTransform().SetPosition(GetTransform().Position() + offset);
}

void RoleCharacter::StartMoving(CharacterOperation& operation) {
    // A walk cut off here never reaches its closing lines; the new routine overwrites the speed,
    // operation and backing flag it left.
    if (moving_.IsRunning()) StopRoutine(moving_);
    // The values are copied, so later edits to the operation do not alter a walk under way. The
    // pointer is null when no shared_ptr owns the operation.
    Walk walk{operation.weak_from_this().lock(), operation.walkType == EWalkType::倒退, operation.moveSpeed,
              operation.RunTime};
    forbiddenIdleAfterMoving = operation.forbiddenIdleAfterMoving;
    forbiddenResetPos = operation.forbiddenResetPos;
    moving_ = StartRoutine(IEMoving(std::move(walk)));
}

Engine::Routine RoleCharacter::IEMoving(Walk walk) {
    walkingOperation = walk.operation;
    ForceBackwards = walk.backwards;
    speedHorizontal = walk.speed;
    if (!allowStopWhenWalk) {
        // A plain wait, which StopMoving cannot shorten.
        co_await Engine::WaitForSeconds{walk.seconds};
    } else {
        // Set again for each walk, or an earlier StopMoving would end this one at once.
        moveFlag = true;
        // The test comes before the wait, so even a walk of 0 seconds lasts one frame.
        for (float elapsed = 0; moveFlag && elapsed <= walk.seconds; elapsed += Engine::Time::DeltaTime())
            co_await Engine::NextFrame{};
    }
    speedHorizontal = 0;
    walkingOperation.reset();
    // A forward walk leaves the flag alone at its end, so backing forced on meanwhile stays in
    // force.
    if (walk.backwards) ForceBackwards = false;
}

void RoleCharacter::BackToDefaultState() {
    StartRoutine(IEBackToDefaultState());
}

Engine::Routine RoleCharacter::IEBackToDefaultState() {
    if (motionTime > 0) co_await Engine::WaitForSeconds{motionTime};
    // roleState is read after the wait, so if the role changed state meanwhile, the new state is
    // the one restarted.
    SetState(roleState, {});
}

bool RoleCharacter::CheckResetPos(int32_t currentMotion, int32_t newMotion) {
    if (forbiddenResetPos) {
        // Used up by this one check, whatever the motions were; the next change of motion is
        // judged normally.
        forbiddenResetPos = false;
        return false;
    }
    // Going from 210 to 460 resets the place and so does 460 to 100, but 460 to 210 does not, nor
    // does 100 to 210, which starts on the line.
    return OffTheLine(currentMotion) && !InRange(newMotion, 201, 400);
}

void RoleCharacter::StartJumping(const Engine::Vector3& target) {
    if (jumping_.IsRunning()) StopRoutine(jumping_);
    jumping_ = StartRoutine(IEJumping(GetTransform().Position(), target));
}

Engine::Routine RoleCharacter::IEJumping(Engine::Vector3 start, Engine::Vector3 target) {
    ChangeDirection(target.x > start.x ? -1.0f : 1.0f);
    // Only the x distance counts: 10 units take half a second. A target straight above or below
    // gives 0, which skips the loop and its division, and the role is there at once.
    const float duration = std::fabs(target.x - start.x) / kJumpSpeed;
    for (float elapsed = 0; elapsed <= duration && duration > 0; elapsed += Engine::Time::DeltaTime()) {
        const float s = std::clamp(elapsed / duration, 0.0f, 1.0f);
        GetTransform().SetPosition(start + (target - start) * s);
        co_await Engine::NextFrame{};
    }
    // The last step in the loop may fall short of the target, so the landing place is set exactly.
    GetTransform().SetPosition(target);
    if (!forbiddenIdleAfterJumping) StartIdle(EIdleType::None);
}

void RoleCharacter::SetControl(bool flag) {
    allowControl = flag;
    // Only taking control changes nowPlayer; giving it up leaves the map's entry as it is.
    if (flag)
        if (MapMgr* maps = GameFacade::GetMapMgr()) maps->nowPlayer = this;
}

void RoleCharacter::SetFollow(int32_t characterId) {
    if (characterId != 0) {
        MapMgr* maps = GameFacade::GetMapMgr();
        RoleCharacter* leader = maps ? maps->FoundRole(characterId) : nullptr;
        // When the leader is not on hand, the present following and AI state stay untouched.
        if (!leader) return;
        followRole = leader;
        leader->followerId = CharacterId();
        SetAI(EAIState::跟随);
        return;
    }
    // For a role that follows nobody, 0 changes nothing, not even the AI state.
    if (RoleCharacter* leader = followRole.Get()) {
        leader->followerId = 0;
        followRole.Reset();
        SetAI(EAIState::静止);
    }
}

void RoleCharacter::SetAI(EAIState state, const AIBehaviour::Data& data) {
    if (state == EAIState::None) {
        aiBehaviour = nullptr;
        return;
    }
    if (state == aiState) return;
    // The old behaviour ends before the new one is looked up, so the two never run side by side.
    if (aiBehaviour) aiBehaviour->OnEnd();
    const auto found = aiDic.find(state);
    AIBehaviour* next = found != aiDic.end() ? found->second.get() : AIBehaviour::Init(*this, state);
    aiBehaviour = next;
    // On failure no behaviour is current and aiState still names the previous state.
    if (!next) {
        LogOutService::Instance().LogInfo(NameOf(state) + "状态没有实例", Engine::LogType::Error);
        return;
    }
    Log("切换到AI状态-" + NameOf(state));
    // Set before OnStart, so the behaviour sees its own state there, and asking for that state
    // again from within returns early.
    aiState = state;
    next->OnStart();
    if (next->InitCallBack) next->InitCallBack(data);
}

AIBehaviour* RoleCharacter::AddAI(EAIState state, std::unique_ptr<AIBehaviour> behaviour) {
    // When the state already has a behaviour, the one passed in is dropped as this call ends.
    return aiDic.try_emplace(state, std::move(behaviour)).first->second.get();
}

void RoleCharacter::SetSortingLayer(const std::string& layer, bool keepPosition) {
    sortingLayer = layer;
    // The parameter counts for this call only; it neither reads nor changes the forbiddenResetPos
    // field that StartMoving sets.
    if (!keepPosition) ResetPos();
    if (ModelPuppet2D* puppet = modelPuppet2D.Get()) puppet->RefreshSprite();
    if (ModelRig2D* rig = modelRig2D.Get()) rig->RefreshSprite();
}

void RoleCharacter::ResetPos() {
    Log("重置默认位置");
    auto operation = std::make_shared<CharacterOperation>();
    operation->characterId = CharacterId();
    // Only the present x is filled in; finding the height of the line is left to
    // MoveCharacterToPos.
    operation->moveVector.x = GetTransform().Position().x;
    operation->eMoveType = EMoveType::瞬时;
    operation->MoveCharacterToPos(this);
}

void RoleCharacter::UpdateSkin() {
    if (ModelPuppet2D* puppet = modelPuppet2D.Get()) puppet->ChangeSkin();
    if (ModelRig2D* rig = modelRig2D.Get()) rig->ChangeSkin();
}

void RoleCharacter::SetSkin(ESkin skin) {
    // Both models get the change, the hidden one too, because the next motion may switch which of
    // them is shown. UpdateSkin and SetMotionSpeed do the same.
    if (ModelPuppet2D* puppet = modelPuppet2D.Get()) puppet->SetSkin(skin);
    if (ModelRig2D* rig = modelRig2D.Get()) rig->SetSkin(skin);
}

void RoleCharacter::SetMotionSpeed(float speed) {
    if (ModelPuppet2D* puppet = modelPuppet2D.Get()) puppet->SetSpeed(speed);
    if (ModelRig2D* rig = modelRig2D.Get()) rig->SetSpeed(speed);
}

bool RoleCharacter::SetFocus(bool flag) {
    Engine::Transform* silhouette = ZephHelper::FindChildNode(&GetTransform(), kSilhouette);
    if (!silhouette) return false;
    silhouette->GetSceneObject().SetActive(flag);
    if (!flag) return false;
    // All postures go off first, or the one shown last would stay beside the new one.
    for (Engine::Transform* child : silhouette->Children()) child->GetSceneObject().SetActive(false);
    Engine::Transform* posture = ZephHelper::FindChildNode(silhouette, NameOf(defaultIdleType));
    // True means a picture for the default posture is now showing; a posture without one answers
    // false.
    if (!posture) return false;
    posture->GetSceneObject().SetActive(true);
    return true;
}

float RoleCharacter::GetCameraBindPosX() const {
    const float x = GetTransform().Position().x;
    // Otherwise the camera aims 2 units ahead: a role at x 10 facing left (1) gives 8, facing
    // right (-1) gives 12.
    return FacesViewer(defaultIdleType) ? x : x - 2 * directionX;
}

void RoleCharacter::CreateExpress() {
    if (!modelHead) return;
    // Marked only once a head exists, so a role without one is tried again at its next emote.
    expressLookedFor_ = true;
    Engine::SceneObject* made = ResourceMgr::GetSceneObject(kExpressTemplate, modelHead.Get(), "小表情");
    if (!made) {
        LogOutService::Instance().LogInfo(
            GetSceneObject().Name() + "的小表情模板缺失：" + std::string(kExpressTemplate),
            Engine::LogType::Warning);
        return;
    }
    Engine::Transform& t = made->GetTransform();
    t.SetLocalRotation(Engine::Quaternion::Identity());
    // At zero size it cannot be seen until IEExpress grows it.
    t.SetLocalScale(Engine::Vector3::Zero());
    express = made;
    animatorExpress = made->GetComponentInChildren<Engine::Animator>(true);
    // Drawn just in front of the role.
    for (Engine::SpriteRenderer* sprite : made->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        sprite->sortingLayerName = sortingLayer;
        sprite->sortingOrder = rootSortingOrder + sortOrderOffset + 1;
    }
    Log("创建小表情组件");
}

void RoleCharacter::ShowExpress(ECharacterExpress value) {
    if (!expressLookedFor_) CreateExpress();
    if (!animatorExpress) return;
    animatorExpress->SetInteger("EExpress", static_cast<int32_t>(value));
    const auto v = static_cast<int32_t>(value);
    float clipTime = 0.2f, height = 0.125f, scale = 0.075f;
    // A clip time of 0 skips the growth, so the emote appears at full size, here slightly below
    // the head node.
    if (v == 2) clipTime = 0, height = -0.125f;
    if (v == 8 || v == 12) scale = 0.1f;
    if (v == 20 || v == 21) clipTime = 0, height = -0.5f;
    // Two routines would fight over the same scale, and the older one would hide the new emote too
    // early.
    if (expressing_.IsRunning()) StopRoutine(expressing_);
    expressing_ = StartRoutine(IEExpress(clipTime, height, scale));
    Log("显示小表情-" + NameOf(value));
}

Engine::Routine RoleCharacter::IEExpress(float clipTime, float height, float scale) {
    Engine::Transform& t = express->GetTransform();
    for (float elapsed = 0; elapsed < clipTime; elapsed += Engine::Time::DeltaTime()) {
        const float s = std::clamp(elapsed / clipTime, 0.0f, 1.0f);
        t.SetLocalScale(Engine::Vector3::One() * (scale * s));
        // With height 0.125 the emote rises from -0.375 to 0.125 while it grows from nothing to
        // full scale.
        t.SetLocalPosition({0, height - 0.5f + 0.5f * s, 0});
        co_await Engine::NextFrame{};
        // The emote may be destroyed during the wait, and t would then refer to a dead transform.
        if (!express) co_return;
    }
    t.SetLocalScale(Engine::Vector3::One() * scale);
    t.SetLocalPosition({0, height, 0});
    co_await Engine::WaitForSeconds{kExpressSeconds};
    HideExpress();
}

void RoleCharacter::HideExpress() {
    if (!express) return;
    // The object is shrunk, not destroyed, so the next emote can use it again.
    express->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    Log("关闭小表情");
}

bool RoleCharacter::ShowBubbleDialog(std::shared_ptr<const DialogTable> row, int32_t taskId) {
    // Checked before the pool is asked, so no bubble is taken for a call that cannot show one.
    if (!modelHead || !row) return false;
    Engine::SceneObject* bubble = GoCacheService::Instance().BubbleDialog();
    BubbleDialog* dialog = bubble ? bubble->GetComponent<BubbleDialog>() : nullptr;
    if (!dialog) return false;
    bubble->GetTransform().SetParent(modelHead.Get(), false);
    dialog->Init(*this);
    // Has to come before Show, since the row is moved away there.
    LogOutService::Instance().LogDebug("显示气泡对话：" + std::to_string(row->id));
    dialog->Show(std::move(row), taskId);
    AudioSystem::PlayEffect(kBubbleSound);
    return true;
}

}  // namespace Zeph
