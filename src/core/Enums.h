#pragma once
// Enumerations shared by several subsystems. Data files and saves store their numbers.

#include <cstdint>

#include "engine/reflect/ClassInfo.h"

namespace Zeph {

// Story days; the last three are task groups that join every entered day.
enum class EDay : int32_t {
    None = 0,
    开场 = 1,
    第一天 = 2,
    第二天 = 3,
    第三天 = 4,
    第四天 = 5,
    第五天 = 6,
    第六天 = 7,
    第七天 = 8,
    第八天 = 9,
    第九天 = 10,
    第十天 = 11,
    第十一天 = 12,
    结局 = 13,
    通用任务 = 14,
    NPC任务 = 15,
    卡牌任务 = 16,
};
const Engine::ClassInfo& ReflectEnum(EDay);

// Window sizes offered by the settings; each name spells its size.
enum class EWindowSize : int32_t {
    W1280x720 = 0,
    W1280x800 = 1,
    W1366x768 = 2,
    W1600x900 = 3,
    W1680x1050 = 4,
    W1920x1080 = 5,
    W1920x1200 = 6,
    W2560x1440 = 7,
};

}  // namespace Zeph
