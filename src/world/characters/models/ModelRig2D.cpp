/*
 * Plays motions on a set of skeletons kept by name in skeletonAnimationDic, which Init fills and
 * nearly every other method walks or searches. RowOf looks up the character's row for a motion;
 * the row names the skeleton, the animation, the loop flag and a base speed. PlayMotion checks
 * that the skeleton exists and records it in currentSkin, and RigMotion then starts the animation.
 * Callers that want the other skeletons hidden must call HideModel before PlayMotion, because it
 * compares the row with currentSkin.
 */
#include "world/characters/models/ModelRig2D.h"

#include <fmt/format.h>

#include <memory>

#include "core/startup/ZephConfig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "world/characters/Character.h"

namespace Zeph {

namespace {

// Every motion goes on this one track, so a new animation takes the place of the running one.
constexpr int kTrack = 0;

}  // namespace

const Engine::ClassInfo& ModelRig2D::StaticClass() {
    static const auto info = Engine::ComponentClass<ModelRig2D>("Zeph.ModelRig2D").Base<ModelAnimation>().Build();
    return *info;
}

void ModelRig2D::Init(Character& owner) {
    // A skeleton whose file was refused counts as missing, so its motions fall to the bone-sprite model.
    for (Engine::Transform* child : GetTransform().Children()) {
        auto* skeleton = child->GetSceneObject().GetComponent<Engine::SkeletonAnimation>();
        // try_emplace keeps the first entry, so of two children with the same name the second is
        // not used.
        if (skeleton && skeleton->Valid()) skeletonAnimationDic.try_emplace(child->GetSceneObject().Name(), skeleton);
    }
    // Needs the filled map: AddEvent subscribes only to skeletons already in it.
    AddEvent([self = Engine::Ref<ModelRig2D>(this)](Engine::TrackEntry&, const Engine::SkeletonEvent& event) {
        if (ModelRig2D* model = self.Get()) model->OnClipEvent(event);
    });
    // Must follow the filling of the map, since the base Init reaches SetSkin, which walks the map
    // to apply the first look.
    ModelAnimation::Init(owner);
}

void ModelRig2D::RefreshSprite() {
    const Character* owner = character.Get();
    if (!owner) return;
    for (const auto& [name, skeleton] : skeletonAnimationDic) {
        if (!skeleton) continue;
        Engine::SkeletonRenderer& renderer = skeleton->GetRenderer();
        renderer.sortingLayerName = owner->sortingLayer;
        renderer.sortingOrder = owner->rootSortingOrder + owner->sortOrderOffset;
    }
}

void ModelRig2D::SetSkin(ESkin skin) {
    const auto index = static_cast<size_t>(skin);
    // An index past the list gives a null look, which is handled below like an empty entry: the
    // overrides are dropped and the atlas materials show.
    const std::shared_ptr<Engine::Material> look =
        index < ZephConfig::rig2DMaterials.size() ? ZephConfig::rig2DMaterials[index] : nullptr;
    for (const auto& [name, skeleton] : skeletonAnimationDic) {
        if (!skeleton) continue;
        auto& overrides = skeleton->GetRenderer().customMaterialOverride;
        if (!look) {
            overrides.clear();
            continue;
        }
        const Engine::SkeletonData* data = skeleton->Data();
        if (!data) continue;
        // Each atlas page keeps its own picture under the look's shader.
        for (const std::shared_ptr<Engine::Material>& atlas : data->Materials()) {
            // A copy for each page, because the look is shared by all models and writing a texture
            // into it would change them too.
            auto copy = std::make_shared<Engine::Material>(*look);
            copy->name = atlas->name;
            copy->SetTexture("_MainTex", atlas->GetTexture("_MainTex"));
            // Keyed by the atlas material, so the next look replaces this entry and overrides do
            // not pile up.
            overrides[atlas.get()] = std::move(copy);
        }
    }
}

// Null when there is no character, no table or no row; callers treat all three as a motion this
// model cannot play.
const RigAnimaInfo* ModelRig2D::RowOf(EMotion motion) const {
    const Character* owner = character.Get();
    if (!owner || !ZephConfig::rigData) return nullptr;
    return ZephConfig::rigData->GetInfo(owner->CharacterId(), motion);
}

bool ModelRig2D::PlayMotion(EMotion motion, float speed) {
    const RigAnimaInfo* row = RowOf(motion);
    // Checked before any state changes, so a refused motion leaves the current skeleton and
    // animation running.
    if (!row || !skeletonAnimationDic.contains(row->skin)) return false;
    currentSkin = row->skin;
    RigMotion(motion, speed, *row);
    return true;
}

// Picks the skeleton by currentSkin, not by the row, so the caller must make sure that the two
// agree: PlayMotion sets it and PlayMotionOfSameModel compares it.
void ModelRig2D::RigMotion(EMotion motion, float speed, const RigAnimaInfo& row) {
    currentRigInfo = row;
    const auto found = skeletonAnimationDic.find(currentSkin);
    currentSkeletonAnimation = found == skeletonAnimationDic.end() ? nullptr : found->second;
    Log("rig2D动作：" + std::to_string(static_cast<int32_t>(motion)));
    if (Engine::SkeletonAnimation* skeleton = currentSkeletonAnimation.Get())
        if (Engine::AnimationState* state = skeleton->State()) state->SetAnimation(kTrack, row.animationName, row.loop);
    // Has to be set before SetSpeed, which multiplies by it: a speedRate of 1.5 and a speed of 2
    // give a timeScale of 3.
    defaultSpeed = row.speedRate;
    SetSpeed(speed);
}

void ModelRig2D::SetSpeed(float speed) {
    Engine::SkeletonAnimation* skeleton = currentSkeletonAnimation.Get();
    if (!skeleton) return;
    // The row's rate is applied again on every call, so callers pass a plain factor and 1 brings
    // back the row's own pace.
    if (Engine::AnimationState* state = skeleton->State()) state->timeScale = defaultSpeed * speed;
    Log(fmt::format("rig2D调整速度：{}/{}", currentSkin, defaultSpeed * speed));
}

void ModelRig2D::HideModel(EMotion motion) {
    const RigAnimaInfo* row = RowOf(motion);
    // Without a row, or with the skeleton already in use, the active flags stay as they are. A row
    // naming a skeleton that is not in the map switches all of them off.
    if (!row || row->skin == currentSkin) return;
    for (const auto& [name, skeleton] : skeletonAnimationDic)
        if (skeleton) skeleton->GetSceneObject().SetActive(name == row->skin);
}

void ModelRig2D::AddEvent(const Engine::AnimationState::EventHandler& handler) {
    for (const auto& [name, skeleton] : skeletonAnimationDic)
        if (Engine::AnimationState* state = skeleton ? skeleton->State() : nullptr) state->AddEvent(handler);
}

void ModelRig2D::AddComplete(const Engine::AnimationState::CompleteHandler& handler) {
    for (const auto& [name, skeleton] : skeletonAnimationDic)
        if (Engine::AnimationState* state = skeleton ? skeleton->State() : nullptr) state->AddComplete(handler);
}

void ModelRig2D::PlayMotionOfSameModel(std::string_view completedAnimation, EMotion motion, float speed) {
    // With no row played yet there is nothing to compare, and the check is passed over.
    if (currentRigInfo && currentRigInfo->animationName != completedAnimation) return;
    const RigAnimaInfo* row = RowOf(motion);
    if (!row || row->skin != currentSkin || !skeletonAnimationDic.contains(row->skin)) return;
    RigMotion(motion, speed, *row);
}

}  // namespace Zeph
