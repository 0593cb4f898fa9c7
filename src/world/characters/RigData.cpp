/*
 * Keeps the motion rows in two levels, first by character id and then by motion. RigData finds or
 * makes the character's RigConfig and passes the motion part on to it. Configs are shared
 * pointers, which lets CopyInfo put one config under two ids.
 */
#include "world/characters/RigData.h"

#include <utility>

namespace Zeph {

void RigConfig::AddInfo(EMotion motion, std::string animationName, bool loop, std::string skin,
                        float speedRate) {
    animaDic.try_emplace(motion, RigAnimaInfo{std::move(animationName), std::move(skin), loop, speedRate});
}

const RigAnimaInfo* RigConfig::GetInfo(EMotion motion) const {
    const auto found = animaDic.find(motion);
    // The pointer aims into the map and stays good while rows are added, since std::map does not
    // move its nodes.
    return found == animaDic.end() ? nullptr : &found->second;
}

void RigData::AddInfo(int32_t characterId, EMotion motion, std::string animationName, std::string skin,
                      bool loop, float speedRate) {
    std::shared_ptr<RigConfig>& config = dic[characterId];
    if (!config) config = std::make_shared<RigConfig>();
    config->AddInfo(motion, std::move(animationName), loop, std::move(skin), speedRate);
}

const RigAnimaInfo* RigData::GetInfo(int32_t characterId, EMotion motion) const {
    const std::shared_ptr<RigConfig> config = GetConfig(characterId);
    return config ? config->GetInfo(motion) : nullptr;
}

std::shared_ptr<RigConfig> RigData::GetConfig(int32_t characterId) const {
    const auto found = dic.find(characterId);
    return found == dic.end() ? nullptr : found->second;
}

void RigData::CopyInfo(int32_t fromId, int32_t toId) {
    // A config the target already had is replaced, not merged.
    if (std::shared_ptr<RigConfig> source = GetConfig(fromId)) dic[toId] = std::move(source);
}

}  // namespace Zeph
