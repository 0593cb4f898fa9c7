#include "world/characters/RigData.h"

#include <utility>

namespace Zeph {

void RigConfig::AddInfo(EMotion motion, std::string animationName, bool loop, std::string skin,
                        float speedRate) {
    animaDic.try_emplace(motion, RigAnimaInfo{std::move(animationName), std::move(skin), loop, speedRate});
}

const RigAnimaInfo* RigConfig::GetInfo(EMotion motion) const {
    const auto found = animaDic.find(motion);
    return found == animaDic.end() ? nullptr : &found->second;
}

void RigData::AddInfo(int32_t characterId, EMotion motion, std::string animationName, std::string skin,
                      bool loop, float speedRate) {
    dic[characterId].AddInfo(motion, std::move(animationName), loop, std::move(skin), speedRate);
}

const RigAnimaInfo* RigData::GetInfo(int32_t characterId, EMotion motion) const {
    const auto found = dic.find(characterId);
    return found == dic.end() ? nullptr : found->second.GetInfo(motion);
}

}  // namespace Zeph
