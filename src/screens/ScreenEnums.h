#pragma once
// Enumerations of the game screens that story data stores: UI motions, tutorials and illustrations.

#include <cstdint>

#include "core/Enums.h"

namespace Zeph {

enum class MotionUI : int32_t {
    None = 0,
    插画开启 = 3,
    插画关闭 = 4,
};
inline const Engine::ClassInfo& ReflectEnum(MotionUI) {
    return GameEnumClass<MotionUI>("MotionUI");
}

enum class EGameGuide : int32_t {
    None = 0,
    互动提示 = 1,
    话题提示 = 2,
    交互NPC提示 = 3,
    剧情树提示 = 4,
};
inline const Engine::ClassInfo& ReflectEnum(EGameGuide) {
    return GameEnumClass<EGameGuide>("EGameGuide");
}

// Story pictures; a picture's file is named by its member name.
enum class MotionPicture : int32_t {
    None = 0,
    CG02 = 2,
    CG04 = 4,
    CG05_1 = 5,
    CG05_2 = 6,
    CG06_1 = 7,
    CG06_2 = 8,
    CG06_3 = 9,
    CG08 = 11,
    CG09 = 12,
    CG10_1 = 13,
    CG10_2 = 14,
    CG11 = 23,
    CG12 = 24,
    CG21_1 = 25,
    CG21_2 = 26,
    CG13 = 27,
    CG17 = 28,
    CG18_1 = 29,
    CG18_2 = 30,
    CG18_3 = 31,
    CG18_4 = 32,
    CG19 = 33,
    CG20 = 34,
    透黑 = 35,
    纯黑 = 36,
    欠条 = 37,
    纸条 = 38,
    咖啡手帐 = 39,
    多人对话 = 40,
};
inline const Engine::ClassInfo& ReflectEnum(MotionPicture) {
    return GameEnumClass<MotionPicture>("MotionPicture");
}

}  // namespace Zeph
