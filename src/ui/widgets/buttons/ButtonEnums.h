#pragma once
// The looks of a label button's face and the gamepad key its icon shows; templates store both.

#include <cstdint>

#include "core/Enums.h"

namespace Zeph {

enum class EButtonStyle : int32_t {
    话题 = 0,
    剧情主线节点 = 1,
    选中红 = 2,
    选中粉 = 3,
    剧情虚节点 = 4,
    剧情BE节点 = 5,
    剧情HE节点 = 6,
};
inline const Engine::ClassInfo& ReflectEnum(EButtonStyle) {
    return GameEnumClass<EButtonStyle>("EButtonStyle");
}

enum class EHandlerIcon : int32_t {
    None = 0,
    A = 1,
    B = 2,
    X = 3,
    Y = 4,
};
inline const Engine::ClassInfo& ReflectEnum(EHandlerIcon) {
    return GameEnumClass<EHandlerIcon>("EHandlerIcon");
}

}  // namespace Zeph
