#pragma once
// The movement states of role characters and the value names the characters log and look up by.

#include <cstdint>
#include <string>

#include "core/EnumNames.h"
#include "core/Enums.h"
#include "world/WorldEnums.h"

namespace Zeph {

enum class ERoleState : int32_t {
    闲置 = 0,
    行走 = 1,
    倒退 = 2,
    奔跑 = 3,
};
inline std::string NameOf(ERoleState value) {
    static const Named names[] = {{0, "闲置"}, {1, "行走"}, {2, "倒退"}, {3, "奔跑"}};
    return NameIn(value, names);
}

// What a role's ambient AI is doing; each state has at most one behaviour per role.
enum class EAIState : int32_t {
    None = 0,
    静止 = 1,
    跟随 = 2,
    移动 = 3,
    停留 = 4,
    交谈 = 5,
};
inline std::string NameOf(EAIState value) {
    static const Named names[] = {{0, "None"}, {1, "静止"}, {2, "跟随"}, {3, "移动"}, {4, "停留"}, {5, "交谈"}};
    return NameIn(value, names);
}

// The postures the idle state knows; each also names a role's silhouette sprite.
inline std::string NameOf(EIdleType value) {
    static const Named names[] = {
        {1, "站姿45闲置"},       {2, "站姿45拿书闲置"},  {3, "站姿45抽烟闲置"},  {4, "站姿45背吉他闲置"},
        {5, "站姿45拿气球闲置"}, {11, "站姿90闲置"},     {21, "站姿0闲置"},      {26, "站姿180闲置"},
        {31, "坐姿45闲置"},      {32, "坐姿45拿书闲置"}, {33, "坐姿45拿杯闲置"}, {34, "坐姿45拿杯发呆闲置"},
        {41, "坐姿90闲置"},      {42, "坐姿90车窗闲置"}, {43, "坐姿90趴桌闲置"}, {51, "坐姿180闲置"},
        {56, "坐姿0闲置"},       {61, "蹲姿45闲置"},     {71, "蹲姿90闲置"},     {81, "蹲姿0闲置"}};
    return NameIn(value, names);
}

inline std::string NameOf(ECharacterExpress value) {
    static const Named names[] = {{0, "默认"},  {2, "失落"},  {8, "痛苦"},
                                  {12, "疑惑"}, {20, "惊慌"}, {21, "流汗"}};
    return NameIn(value, names);
}

}  // namespace Zeph
