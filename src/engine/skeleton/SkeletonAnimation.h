#pragma once
// A skeleton on a scene object: loads its data, plays an animation from the start when one is named,
// and each frame advances by the scaled frame time x timeScale (x the speed of the Animator driving
// it), applies the animations and updates the world transforms. Drawn by the SkeletonRenderer on the
// same object, or, as bone sprites, by one child object per slot carrying a SpriteRenderer that follows
// the pose.

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace Engine {

class Animator;
class AssetManager;
class ComponentRegistry;
class SkeletonRenderer;
class SpriteRenderer;

class SkeletonAnimation final : public Component {
public:
    // Template fields: skeletonDataAsset, initialSkinName, animationName, loop, timeScale, boneSprites.
    static const ClassInfo& StaticClass();

    // Builds the skeleton from the fields; done when the component is created. Call it again after
    // changing skeletonDataAsset in code.
    void Initialize();

    bool Valid() const { return skeleton_ != nullptr; }
    SkeletonData* Data() { return skeletonDataAsset.get(); }
    Skeleton* GetSkeleton() { return skeleton_.get(); }
    const Skeleton* GetSkeleton() const { return skeleton_.get(); }
    AnimationState* State() { return state_.get(); }
    SkeletonRenderer& GetRenderer();

    // Advances by `seconds` (before timeScale and the driver's speed), applies and poses.
    void Advance(float seconds);

    // The animator whose states play on this skeleton; its speed and update mode apply, and this
    // skeleton's events reach its listeners.
    void SetDriver(Animator* animator);
    Animator* Driver() const;

    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    std::shared_ptr<SkeletonData> skeletonDataAsset;
    std::string initialSkinName = "default";
    std::string animationName;
    bool loop = true;
    float timeScale = 1;
    bool boneSprites = false;

private:
    void BuildBoneSprites();
    void PoseBoneSprites();

    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    Ref<Animator> driver_;
    std::vector<Ref<SpriteRenderer>> sprites_;  // per slot, in the bone-sprite form
};

// Makes ".skel" files and the skeleton components known.
void RegisterSkeletons(ComponentRegistry& components, AssetManager& assets);

}  // namespace Engine
