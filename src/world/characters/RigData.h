#pragma once
// The skeletal motion table: for each character and motion, the skeleton (skin) to show, the animation
// to play, whether it loops and its speed factor. Built once per run.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/Enums.h"

namespace Zeph {

class RigAnimaInfo {
public:
    std::string animationName;
    std::string skin;  // the skeleton child that plays it
    bool loop = false;
    float speedRate = 1;
};

// One character's rows.
class RigConfig {
public:
    // The first row for a motion stays.
    void AddInfo(EMotion motion, std::string animationName, bool loop, std::string skin, float speedRate);
    const RigAnimaInfo* GetInfo(EMotion motion) const;

    std::map<EMotion, RigAnimaInfo> animaDic;
};

class RigData {
public:
    void AddInfo(int32_t characterId, EMotion motion, std::string animationName, std::string skin, bool loop,
                 float speedRate);
    // Null when the character or the motion has no row.
    const RigAnimaInfo* GetInfo(int32_t characterId, EMotion motion) const;
    // Null when the character has no rows.
    std::shared_ptr<RigConfig> GetConfig(int32_t characterId) const;
    // The target then shares the source's rows, later ones included; nothing without a source.
    void CopyInfo(int32_t fromId, int32_t toId);

    std::map<int32_t, std::shared_ptr<RigConfig>> dic;
};

}  // namespace Zeph
