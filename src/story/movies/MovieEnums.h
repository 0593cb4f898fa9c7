#pragma once
// Enumerations of the movie records: the family of an operation and the small switches of its fields.

#include <cstdint>

#include "core/EnumNames.h"
#include "core/Enums.h"

namespace Zeph {

// The operation family of a movie step; it matches the step's class and picks its executor. None: the
// step does nothing.
enum class MyEventType : int32_t {
    None = 0,
    相机 = 1,
    对话 = 2,
    角色 = 3,
    场景 = 4,
    音频 = 5,
    UI = 6,
    系统 = 7,
    计数 = 8,
};
inline const Engine::ClassInfo& ReflectEnum(MyEventType) {
    return GameEnumClass<MyEventType>("MyEventType");
}

enum class EDefaultOperation : int32_t {
    None = 0,
};
inline const Engine::ClassInfo& ReflectEnum(EDefaultOperation) {
    return GameEnumClass<EDefaultOperation>("EDefaultOperation");
}

enum class EOnOff : int32_t {
    开启 = 0,
    关闭 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(EOnOff) {
    return GameEnumClass<EOnOff>("EOnOff");
}
inline std::string NameOf(EOnOff value) {
    static const Named names[] = {{0, "开启"}, {1, "关闭"}};
    return NameIn(value, names);
}

// A camera fade: a mask effect on the fade screen, or a full-screen transition.
enum class EScreenType : int32_t {
    FadeScreen = 0,
    Flip = 1,
};
inline const Engine::ClassInfo& ReflectEnum(EScreenType) {
    return GameEnumClass<EScreenType>("EScreenType");
}

enum class EFlipType : int32_t {
    Fade = 0,
    Wipe = 1,
};
inline const Engine::ClassInfo& ReflectEnum(EFlipType) {
    return GameEnumClass<EFlipType>("EFlipType");
}

enum class EFadeType : int32_t {
    淡入 = 0,
    淡出 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(EFadeType) {
    return GameEnumClass<EFadeType>("EFadeType");
}

enum class EMoveType : int32_t {
    瞬时 = 0,
    行走 = 1,
    跳跃 = 2,
};
inline const Engine::ClassInfo& ReflectEnum(EMoveType) {
    return GameEnumClass<EMoveType>("EMoveType");
}

enum class EWalkType : int32_t {
    前进 = 0,
    倒退 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(EWalkType) {
    return GameEnumClass<EWalkType>("EWalkType");
}

enum class EDisplay : int32_t {
    显示 = 0,
    隐藏 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(EDisplay) {
    return GameEnumClass<EDisplay>("EDisplay");
}

// Sprite effects a character operation adds or removes.
enum class ECharacterEffect : int32_t {
    Hologram2 = 0,
    Compression = 1,
};
inline const Engine::ClassInfo& ReflectEnum(ECharacterEffect) {
    return GameEnumClass<ECharacterEffect>("ECharacterEffect");
}

enum class EAudioFade : int32_t {
    淡入 = 0,
    淡出 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(EAudioFade) {
    return GameEnumClass<EAudioFade>("EAudioFade");
}

enum class ERainType : int32_t {
    直落 = 0,
    斜落 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(ERainType) {
    return GameEnumClass<ERainType>("ERainType");
}

enum class ETaskModify : int32_t {
    None = 0,
    接受 = 1,
    强制完成 = 2,
    放弃 = 3,
};
inline const Engine::ClassInfo& ReflectEnum(ETaskModify) {
    return GameEnumClass<ETaskModify>("ETaskModify");
}

enum class EPicShowType : int32_t {
    立即显示 = 0,
    淡入 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(EPicShowType) {
    return GameEnumClass<EPicShowType>("EPicShowType");
}

enum class EPicCloseType : int32_t {
    立即关闭 = 0,
    淡出 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(EPicCloseType) {
    return GameEnumClass<EPicCloseType>("EPicCloseType");
}

// What a picture covers: nothing, the speaker's portrait or the dialogue.
enum class ECoverType : int32_t {
    None = 0,
    遮住立绘 = 1,
    遮住对话 = 2,
};
inline const Engine::ClassInfo& ReflectEnum(ECoverType) {
    return GameEnumClass<ECoverType>("ECoverType");
}

// The desk lamp: toggle, off, on.
enum class ELampOperation : int32_t {
    自动控制 = 0,
    关闭 = 1,
    打开 = 2,
};
inline const Engine::ClassInfo& ReflectEnum(ELampOperation) {
    return GameEnumClass<ELampOperation>("ELampOperation");
}

}  // namespace Zeph
