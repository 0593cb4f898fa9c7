#pragma once
// The skeletal model: one skeleton per skin (posture or costume) as a direct child named by it; a motion
// plays the animation the motion table gives for the character on the skeleton the row names.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "world/characters/RigData.h"
#include "world/characters/models/ModelAnimation.h"

namespace Zeph {

class ModelRig2D : public ModelAnimation {
public:
    using ModelAnimation::PlayMotion;

    // Finds its skeletons among its direct children.
    void Init(Character& owner) override;
    void RefreshSprite() override;
    // Skin 0 shows the atlases' own materials again.
    void SetSkin(ESkin skin) override;
    // False without a row for the motion, or without the skeleton the row names.
    bool PlayMotion(EMotion motion, float speed) override;
    void SetSpeed(float speed) override;

    void RigMotion(EMotion motion, float speed, const RigAnimaInfo& row);
    // Shows only the skeleton the motion's row names.
    void HideModel(EMotion motion);
    void AddEvent(const Engine::AnimationState::EventHandler& handler);
    void AddComplete(const Engine::AnimationState::CompleteHandler& handler);
    // Chains idles and blinks on the skeleton in use: a completion of anything but the playing row is
    // stale and ignored, and the next row must use the same skeleton.
    void PlayMotionOfSameModel(std::string_view completedAnimation, EMotion motion, float speed);

    float defaultSpeed = 1;
    std::string currentSkin;
    std::optional<RigAnimaInfo> currentRigInfo;
    Engine::Ref<Engine::SkeletonAnimation> currentSkeletonAnimation;
    std::map<std::string, Engine::Ref<Engine::SkeletonAnimation>, std::less<>> skeletonAnimationDic;

    static const Engine::ClassInfo& StaticClass();

private:
    const RigAnimaInfo* RowOf(EMotion motion) const;
};

}  // namespace Zeph
