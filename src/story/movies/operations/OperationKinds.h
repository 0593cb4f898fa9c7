/*
 * Gives each operation family its own integer-backed enum and pairs it with a ReflectEnum overload
 * that supplies the enum's class information. The step records hold one of these values, and the
 * event handlers switch on it to pick the executor. Members have explicit numbers, so adding or
 * reordering one does not shift the others.
 */
#pragma once
// The kind of each operation family: what a camera, character, dialogue, scene, audio, system or UI
// step does. Values without a member execute nothing.

#include <cstdint>

#include "core/Enums.h"

namespace Zeph {

// There is no None here, so a zero-initialised value means 移动到位置, and 4 and 5 have no member.
enum class ECameraOperation : int32_t {
    移动到位置 = 0,
    匀速移动 = 1,
    移动一段距离 = 2,
    跟随角色 = 3,
    屏幕遮罩 = 6,
    镜头特效 = 7,
};
// The parameter is unnamed because its type alone selects the overload; its value is not used.
inline const Engine::ClassInfo& ReflectEnum(ECameraOperation) {
    return GameEnumClass<ECameraOperation>("ECameraOperation");
}

// The values 9 to 11 say where a character goes; whether it jumps, walks or is placed at once is
// the separate eMoveType.
enum class ECharacterOperation : int32_t {
    None = 0,
    创建角色 = 1,
    走路 = 2,
    闲置 = 3,
    角色移动控制 = 4,
    动作 = 5,
    角色跟随 = 6,
    销毁角色 = 7,
    角色缩放 = 8,
    移动到角色 = 9,
    移动到位置 = 10,
    移动一段距离 = 11,
    角色皮肤 = 12,
    角色朝向 = 13,
    角色显示 = 14,
    角色层级 = 15,
    角色特效 = 16,
    角色互动事件 = 17,
    卡牌游戏 = 18,
};
inline const Engine::ClassInfo& ReflectEnum(ECharacterOperation) {
    return GameEnumClass<ECharacterOperation>("ECharacterOperation");
}

// The numbering jumps from 4 to 11; a value in between reaches the default branch of DialogEvt and
// shows nothing.
enum class EDialogOperation : int32_t {
    None = 0,
    肖像对话 = 1,
    头顶对话 = 2,
    字幕 = 3,
    屏幕文字 = 4,
    小表情 = 11,
};
inline const Engine::ClassInfo& ReflectEnum(EDialogOperation) {
    return GameEnumClass<EDialogOperation>("EDialogOperation");
}

enum class EMapOperation : int32_t {
    None = 0,
    创建场景 = 1,
    场景动画 = 2,
    设置天气时段 = 3,
    场景天气刷新 = 4,
    刷新所有角色皮肤 = 6,
    保存场景 = 7,
    复原场景 = 8,
    场景妖艳 = 9,
};
inline const Engine::ClassInfo& ReflectEnum(EMapOperation) {
    return GameEnumClass<EMapOperation>("EMapOperation");
}

enum class EAudioControl : int32_t {
    None = 0,
    锁定背景音 = 1,
    解锁背景音 = 2,
    暂停场景音 = 3,
    继续场景音 = 4,
    暂停背景音 = 5,
    继续背景音 = 6,
    停止背景音 = 7,
    播放背景音 = 8,
};
inline const Engine::ClassInfo& ReflectEnum(EAudioControl) {
    return GameEnumClass<EAudioControl>("EAudioControl");
}

enum class ESystemOperation : int32_t {
    None = 0,
    下一天 = 1,
    卡时间 = 2,
    游戏结束 = 3,
    试炼 = 4,
    推理 = 5,
    获得话题 = 6,
    台灯闪烁 = 7,
    插入演出 = 8,
    开放日志 = 9,
    其它故事线 = 10,
};
inline const Engine::ClassInfo& ReflectEnum(ESystemOperation) {
    return GameEnumClass<ESystemOperation>("ESystemOperation");
}

enum class EUIOperation : int32_t {
    None = 0,
    图片 = 1,
    动画 = 2,
    打开关闭UI = 3,
    新手教程 = 4,
    女手帐 = 5,
};
inline const Engine::ClassInfo& ReflectEnum(EUIOperation) {
    return GameEnumClass<EUIOperation>("EUIOperation");
}

}  // namespace Zeph
