#pragma once
// Enumerations of the panel service and the typewriter text that story data stores: the fade screen's
// masks, the panels' layers and the text layout, show, close and effect styles. Also the stored
// declaration of UIName.

#include <cstdint>

#include "core/Enums.h"
#include "ui/UIName.h"

namespace Zeph {

inline const Engine::ClassInfo& ReflectEnum(UIName) {
    return GameEnumClass<UIName>("UIName");
}

// The layer a panel's template puts it in: one in-scene panel at a time, fixed panels, stacked pop-ups.
enum class UIFormMode : int32_t {
    InScene = 0,
    Fix = 1,
    Pop = 2,
};
inline const Engine::ClassInfo& ReflectEnum(UIFormMode) {
    return GameEnumClass<UIFormMode>("UIFormMode");
}

// Mask effects of the full-screen fade; the value is the mask animator's state.
enum class EScreenMask : int32_t {
    None = 0,
    淡入 = 1,
    淡出 = 2,
    立即黑屏 = 3,
    立即淡出 = 4,
    黑屏闪烁 = 5,
    雪花屏 = 6,
    干扰入 = 7,
    干扰出 = 8,
};
inline const Engine::ClassInfo& ReflectEnum(EScreenMask) {
    return GameEnumClass<EScreenMask>("EScreenMask");
}

enum class ELabelArrange : int32_t {
    横排 = 0,
    竖排 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(ELabelArrange) {
    return GameEnumClass<ELabelArrange>("ELabelArrange");
}

enum class ETextShowType : int32_t {
    逐字显示 = 0,
    全部显示 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(ETextShowType) {
    return GameEnumClass<ETextShowType>("ETextShowType");
}

// None waits for the player.
enum class ETextCloseType : int32_t {
    None = 0,
    自动关闭 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(ETextCloseType) {
    return GameEnumClass<ETextCloseType>("ETextCloseType");
}

// The numbers are the text label's effect styles, which is why 2 has no name here.
enum class ELabelEffect : int32_t {
    None = 0,
    阴影 = 1,
    描边 = 3,
};
inline const Engine::ClassInfo& ReflectEnum(ELabelEffect) {
    return GameEnumClass<ELabelEffect>("ELabelEffect");
}

}  // namespace Zeph
