#pragma once
// Enumerations of the task records: how conditions compare, how finishing saves, which player event
// runs a task and how its icon and waits behave.

#include <cstdint>

#include "core/Enums.h"
#include "data/saves/SaveData.h"
#include "data/saves/SystemSaveEnums.h"

namespace Zeph {

enum class EOperator : int32_t {
    大于等于 = 0,
    小于等于 = 1,
    大于 = 2,
    小于 = 3,
    等于 = 4,
};
inline const Engine::ClassInfo& ReflectEnum(EOperator) {
    return GameEnumClass<EOperator>("EOperator");
}

// Whether finishing a task saves the game, and whether the slot remembers the task.
enum class ETaskSaveType : int32_t {
    None = 0,
    带下一任务存档 = 1,
    不带下一任务存档 = 2,
};
inline const Engine::ClassInfo& ReflectEnum(ETaskSaveType) {
    return GameEnumClass<ETaskSaveType>("ETaskSaveType");
}

enum class EPlayerEvent : int32_t {
    None = 0,
    碰撞开始 = 1,
    碰撞离开 = 2,
    鼠标移入 = 3,
    鼠标移出 = 4,
    鼠标点击 = 5,
    关闭 = 6,
    Length = 7,
};
inline const Engine::ClassInfo& ReflectEnum(EPlayerEvent) {
    return GameEnumClass<EPlayerEvent>("EPlayerEvent");
}
std::string NameOf(EPlayerEvent kind);

// When a task waiting on a player event is dropped.
enum class EPlayerEvtLifeRange : int32_t {
    None = 0,
    当前时间点 = 1,
    当前场景 = 2,
};
inline const Engine::ClassInfo& ReflectEnum(EPlayerEvtLifeRange) {
    return GameEnumClass<EPlayerEvtLifeRange>("EPlayerEvtLifeRange");
}

enum class EInteractiveIconType : int32_t {
    默认图标 = 0,
    主线图标 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(EInteractiveIconType) {
    return GameEnumClass<EInteractiveIconType>("EInteractiveIconType");
}

// A topic choice picks once, or loops until every topic has been picked.
enum class EChooseType : int32_t {
    单选 = 0,
    循环 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(EChooseType) {
    return GameEnumClass<EChooseType>("EChooseType");
}

enum class WaitTimeType : int32_t {
    有操作就打断 = 0,
    不受操作影响 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(WaitTimeType) {
    return GameEnumClass<WaitTimeType>("WaitTimeType");
}

enum class EMeet : int32_t {
    不满足 = 0,
    满足 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(EMeet) {
    return GameEnumClass<EMeet>("EMeet");
}

// Achievement ids; the achievement tables say which ones exist.
enum class EAchievement : int32_t {
    None = 0,
};
inline const Engine::ClassInfo& ReflectEnum(EAchievement) {
    return GameEnumClass<EAchievement>("EAchievement");
}

}  // namespace Zeph
