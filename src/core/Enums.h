#pragma once
// Enumerations shared by several subsystems. Data files and saves store their numbers; where a value's
// name is used (resource keys, icon names, log lines) NameOf gives it, or the decimal number for a value
// without a name.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/reflect/ClassInfo.h"

namespace Zeph {

// The stored declaration of the game enumeration "Zeph." + name in the game's library.
std::unique_ptr<const Engine::ClassInfo> GameEnum(const char* name);
// The same, made once per enumeration type: what a one-line ReflectEnum returns.
template <class E>
const Engine::ClassInfo& GameEnumClass(const char* name) {
    static const auto info = GameEnum(name);
    return *info;
}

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
std::string NameOf(EDay day);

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
const Engine::ClassInfo& ReflectEnum(EWindowSize);

enum class EWindowMode : int32_t {
    全屏模式 = 1,
    窗口模式 = 2,
    无边框窗口模式 = 3,
};
const Engine::ClassInfo& ReflectEnum(EWindowMode);
std::string NameOf(EWindowMode mode);

// Which gamepad button confirms and which cancels.
enum class EConfirmStyle : int32_t {
    A确认B取消 = 0,
    B确认A取消 = 1,
};
const Engine::ClassInfo& ReflectEnum(EConfirmStyle);

// The functions the player can bind to a button or key.
enum class EKeyMapFunction : int32_t {
    None = 0,
    交互 = 1,
    加速 = 2,
};
const Engine::ClassInfo& ReflectEnum(EKeyMapFunction);

// The value names of the three binding enumerations are also the names of their icons.
enum class EKeyMapHandler : int32_t {
    None = 0,
    X = 1,
    Y = 2,
    A = 3,
    B = 4,
    LB = 5,
    RB = 6,
};
const Engine::ClassInfo& ReflectEnum(EKeyMapHandler);
std::string NameOf(EKeyMapHandler button);

enum class EKeyMapKB : int32_t {
    None = 0,
    左键 = 1,
    右键 = 2,
    E = 3,
    shift = 4,
    F = 5,
    Q = 6,
    R = 7,
    W = 8,
    S = 9,
};
const Engine::ClassInfo& ReflectEnum(EKeyMapKB);
std::string NameOf(EKeyMapKB key);

enum class EKeyMapTouch : int32_t {
    None = 0,
    A = 1,
    B = 2,
};
const Engine::ClassInfo& ReflectEnum(EKeyMapTouch);
std::string NameOf(EKeyMapTouch button);

enum class EGameMap : int32_t {
    None = -1,
    书店 = 0,
    主街道 = 1,
    街道 = 2,
    街角 = 3,
    家 = 4,
    纯黑家 = 5,
    公交车内 = 6,
    步行街 = 7,
    咖啡店 = 8,
    公园 = 9,
    公园门口 = 10,
    教室 = 11,
    广播室 = 12,
    街道循环 = 13,
    医院 = 14,
    郊外 = 15,
    碎片梦境 = 16,
};
const Engine::ClassInfo& ReflectEnum(EGameMap);
std::string NameOf(EGameMap map);

// Time of day and weather of a map.
enum class EMapWeather : int32_t {
    白天 = 0,
    傍晚 = 1,
    夜晚 = 2,
    阴天 = 3,
};
const Engine::ClassInfo& ReflectEnum(EMapWeather);
std::string NameOf(EMapWeather weather);

// Animation state of a map; 0..3 follow the weather.
enum class EMapMotion : int32_t {
    None = -1,
    白天 = 0,
    傍晚 = 1,
    夜晚 = 2,
    阴天 = 3,
};
const Engine::ClassInfo& ReflectEnum(EMapMotion);

// Idle postures; they share their numbering by posture and angle with the motions.
enum class EIdleType : int32_t {
    None = 0,
    站姿45闲置 = 1,
    站姿0闲置 = 21,
    站姿180闲置 = 26,
};
const Engine::ClassInfo& ReflectEnum(EIdleType);

enum class ECharacterType : int32_t {
    None = 0,
    Role = 1,
    Npc = 2,
    物件 = 3,
    Vehicle = 4,
};
inline const Engine::ClassInfo& ReflectEnum(ECharacterType) {
    return GameEnumClass<ECharacterType>("ECharacterType");
}

// Facing in eight steps, counter-clockwise from up; 0 faces nowhere.
enum class EDirection : int32_t {
    None = 0,
    向上 = 1,
    上左 = 2,
    向左 = 3,
    下左 = 4,
    向下 = 5,
    下右 = 6,
    向右 = 7,
    上右 = 8,
};
inline const Engine::ClassInfo& ReflectEnum(EDirection) {
    return GameEnumClass<EDirection>("EDirection");
}

// Motion ids, numbered by posture band like the idle types (1..99 standing at 45 degrees, 101..199 at
// 90, and so on). The characters' motion tables say which ids each one plays; the numbers are what
// movies and models store.
enum class EMotion : int32_t {
    None = 0,
};
inline const Engine::ClassInfo& ReflectEnum(EMotion) {
    return GameEnumClass<EMotion>("EMotion");
}

// Story characters and named extras; the names key their models, portraits and AI templates.
enum class ERoleId : int32_t {
    None = 0,
    Brannoc = 1,
    Maelis = 2,
    Teodra = 3,
    Oskarn = 4,
    老板娘 = 6,
    Lioren妈妈 = 7,
    Lioren = 8,
    Idrel = 9,
    Corwen = 10,
    猫 = 11,
    护士 = 12,
    老师 = 14,
    Brannoc学生 = 15,
    Maelis学生 = 16,
    Oskarn学生 = 17,
    Maelis学生人影 = 21,
    Brannoc学生抱膝 = 22,
    Brannoc学生人影 = 23,
    Maelis人影 = 24,
    无赖 = 25,
    电台主持人 = 26,
    Oskarn社畜 = 28,
    Oskarn玩偶 = 29,
    Oskarn落魄 = 30,
    饮品店老板 = 41,
    大排档老板 = 42,
    咖啡店老板 = 43,
    同学A = 51,
    同学B = 52,
    同学C = 53,
};
inline const Engine::ClassInfo& ReflectEnum(ERoleId) {
    return GameEnumClass<ERoleId>("ERoleId");
}
std::string NameOf(ERoleId id);

enum class ENpcId : int32_t {
    None = 0,
    男学生1 = 1001,
    男学生2 = 1002,
    女学生1 = 1003,
    女学生2 = 1004,
    女学生3 = 1005,
    大叔 = 1006,
    大妈 = 1007,
    老头 = 1008,
    老太 = 1009,
    男学生3 = 1010,
    鸟 = 1101,
};
inline const Engine::ClassInfo& ReflectEnum(ENpcId) {
    return GameEnumClass<ENpcId>("ENpcId");
}
std::string NameOf(ENpcId id);

enum class EVehicleId : int32_t {
    None = 0,
    公交车 = 1501,
    摩的 = 1502,
    轿车 = 1503,
    货车 = 1504,
};
inline const Engine::ClassInfo& ReflectEnum(EVehicleId) {
    return GameEnumClass<EVehicleId>("EVehicleId");
}
std::string NameOf(EVehicleId id);

// Map objects: doors, entrances, the map borders and the things the player can use. The names key the
// objects' templates and appear in log lines.
enum class EObjectId : int32_t {
    书店 = 2003,
    咖啡店 = 2004,
    传送门左 = 3000,
    传送门右 = 3001,
    收音机 = 3102,
    楼梯 = 3104,
    小区大门 = 3111,
    随身听 = 3203,
    台灯 = 3213,
    家里的门 = 3214,
    书店的门 = 3402,
    咖啡店里的门 = 3601,
};
inline const Engine::ClassInfo& ReflectEnum(EObjectId) {
    return GameEnumClass<EObjectId>("EObjectId");
}
std::string NameOf(EObjectId id);

// The story counters and the conditions that test them (the values from 100 are conditions only).
enum class ECountOperation : int32_t {
    None = 0,
    蛋糕 = 1,
    有香肠 = 2,
    台灯 = 3,
    上厕所 = 4,
    打小混混 = 5,
    借钱 = 6,
    打电话 = 7,
    手帐 = 8,
    有气球 = 9,
    有生日蛋糕 = 10,
    D11互动猫 = 11,
    结局 = 12,
    Teodra好感度 = 13,
    收音机 = 14,
    获得话题 = 100,
    获得日志 = 101,
    判断推理条件 = 103,
    判断Maelis全日志 = 104,
    判断Teodra全日志 = 105,
    判断Maelis或Teodra全日志 = 106,
    判断MaelisTE全话题 = 107,
    判断Npc任务可执行 = 108,
    判断卡牌游戏可执行 = 110,
};
inline const Engine::ClassInfo& ReflectEnum(ECountOperation) {
    return GameEnumClass<ECountOperation>("ECountOperation");
}

}  // namespace Zeph
