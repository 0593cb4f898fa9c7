/*
 * Fixes the numbers by which dialogue data and portrait pictures meet: ModelExpressPortrait uses
 * the value directly as an index into its picture array, so the pictures have to stand in this
 * order. NameOf turns a value into text for the log.
 */
#pragma once
// The facial expressions a dialogue line asks of the speaker's portrait; the numbers are what the
// dialogue table stores.

#include <cstdint>
#include <string>

#include "core/EnumNames.h"
#include "core/Enums.h"

namespace Zeph {

enum class EDialogueExpress : int32_t {
    默认 = 0,
    开怀大笑 = 1,
    失落 = 2,
    微笑 = 3,
    不满 = 4,
    惊讶 = 5,
    脸红 = 6,
    沉思 = 7,
    痛苦 = 8,
    严肃 = 9,
    悲伤 = 10,
    尴尬 = 11,
    疑惑 = 12,
    不耐烦 = 13,
    愤怒 = 14,
    鄙视 = 15,
    疲惫 = 16,
    自闭 = 17,
    自信 = 18,
    坏笑 = 19,
    // Far past the other values, so PlayExpress falls back to the first picture for any array of
    // fewer than a thousand.
    没有肖像 = 999,
};
inline const Engine::ClassInfo& ReflectEnum(EDialogueExpress) {
    return GameEnumClass<EDialogueExpress>("EDialogueExpress");
}

inline std::string NameOf(EDialogueExpress value) {
    static const Named names[] = {{0, "默认"},   {1, "开怀大笑"}, {2, "失落"},   {3, "微笑"},   {4, "不满"},
                                  {5, "惊讶"},   {6, "脸红"},     {7, "沉思"},   {8, "痛苦"},   {9, "严肃"},
                                  {10, "悲伤"},  {11, "尴尬"},    {12, "疑惑"},  {13, "不耐烦"}, {14, "愤怒"},
                                  {15, "鄙视"},  {16, "疲惫"},    {17, "自闭"},  {18, "自信"},  {19, "坏笑"},
                                  {999, "没有肖像"}};
    return NameIn(value, names);
}

}  // namespace Zeph
