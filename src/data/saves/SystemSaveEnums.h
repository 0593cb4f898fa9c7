#pragma once
// The story counters and journal and radio days the settings save keeps across play-throughs.

#include <cstdint>

#include "engine/reflect/ClassInfo.h"

namespace Zeph {

enum class ECakeType : int32_t {
    没有 = 0,
    奶油小方 = 1,
    抹茶红豆卷 = 2,
};
const Engine::ClassInfo& ReflectEnum(ECakeType);

enum class EBool : int32_t {
    否 = 0,
    是 = 1,
};
const Engine::ClassInfo& ReflectEnum(EBool);

enum class EToiletTime : int32_t {
    没有 = 0,
    共1次 = 1,
    共2次 = 2,
    共3次 = 3,
};
const Engine::ClassInfo& ReflectEnum(EToiletTime);

enum class EOutcome : int32_t {
    None = 0,
    TeodraEnding = 1,
    MaelisTrueEnding = 2,
};
const Engine::ClassInfo& ReflectEnum(EOutcome);

// The journals of days four, five, six, eight, nine and ten.
enum class ENoteBookDay : int32_t {
    None = 0,
    D4 = 1,
    D5 = 2,
    D6 = 3,
    D8 = 4,
    D9 = 5,
    D10 = 6,
};
const Engine::ClassInfo& ReflectEnum(ENoteBookDay);

// The radio broadcasts of days two to nine.
enum class ERadioDay : int32_t {
    None = 0,
    D2 = 1,
    D3 = 2,
    D4 = 3,
    D5 = 4,
    D6 = 5,
    D7 = 6,
    D8 = 7,
    D9 = 8,
};
const Engine::ClassInfo& ReflectEnum(ERadioDay);

}  // namespace Zeph
