/*
 * Supplies two things for the enumerations of Enums.h: a reflected class description, and a
 * readable name for those that have a table here. A ReflectEnum overload is picked by the type of
 * its unnamed argument and keeps the result of GameEnum in a function-local static, so the
 * description is built on the first call and shared afterwards. A NameOf overload hands its
 * constant table to NameIn, which scans it row by row and falls back to the decimal number.
 */
#include "core/Enums.h"

#include <string>

#include "core/EnumNames.h"
#include "data/DataEncoding.h"
#include "engine/reflect/Record.h"

namespace Zeph {

// Builds a new description on each call and gives it to the caller, who must keep it alive as long
// as references to it are in use. "EDay" becomes "Zeph.EDay", looked up in kGameLibrary.
std::unique_ptr<const Engine::ClassInfo> GameEnum(const char* name) {
    return Engine::EnumClass(std::string("Zeph.") + name, std::string(kGameLibrary));
}

const Engine::ClassInfo& ReflectEnum(EDay) {
    // The static owns the description until the program ends, so the returned reference stays
    // valid for callers that store it. C++ runs this initialisation once, even when two threads
    // arrive together.
    static const auto info = GameEnum("EDay");
    return *info;
}

std::string NameOf(EDay day) {
    // Nothing ties these rows to the enumerators, so a value added to EDay needs its row added by
    // hand. Without one it still gets a result: 17 would read as "17".
    static const Named names[] = {
        {0, "None"},      {1, "开场"},   {2, "第一天"},    {3, "第二天"},   {4, "第三天"},   {5, "第四天"},
        {6, "第五天"},    {7, "第六天"}, {8, "第七天"},    {9, "第八天"},   {10, "第九天"},  {11, "第十天"},
        {12, "第十一天"}, {13, "结局"},  {14, "通用任务"}, {15, "NPC任务"}, {16, "卡牌任务"}};
    return NameIn(day, names);
}

const Engine::ClassInfo& ReflectEnum(EWindowSize) {
    static const auto info = GameEnum("EWindowSize");
    return *info;
}

const Engine::ClassInfo& ReflectEnum(EWindowMode) {
    static const auto info = GameEnum("EWindowMode");
    return *info;
}

std::string NameOf(EWindowMode mode) {
    // Numbering starts at 1, so a zero-initialised mode matches no row and reads as "0".
    static const Named names[] = {{1, "全屏模式"}, {2, "窗口模式"}, {3, "无边框窗口模式"}};
    return NameIn(mode, names);
}

const Engine::ClassInfo& ReflectEnum(EConfirmStyle) {
    static const auto info = GameEnum("EConfirmStyle");
    return *info;
}

const Engine::ClassInfo& ReflectEnum(EKeyMapFunction) {
    static const auto info = GameEnum("EKeyMapFunction");
    return *info;
}

const Engine::ClassInfo& ReflectEnum(EKeyMapHandler) {
    static const auto info = GameEnum("EKeyMapHandler");
    return *info;
}

std::string NameOf(EKeyMapHandler button) {
    // These texts double as icon names, so changing one changes which icon is asked for, not just
    // what a log shows.
    static const Named names[] = {{0, "None"}, {1, "X"}, {2, "Y"}, {3, "A"}, {4, "B"}, {5, "LB"}, {6, "RB"}};
    return NameIn(button, names);
}

const Engine::ClassInfo& ReflectEnum(EKeyMapKB) {
    static const auto info = GameEnum("EKeyMapKB");
    return *info;
}

std::string NameOf(EKeyMapKB key) {
    // The spelling counts, including the lower-case "shift", because the text serves as an icon
    // name as well.
    static const Named names[] = {{0, "None"}, {1, "左键"}, {2, "右键"}, {3, "E"}, {4, "shift"},
                                  {5, "F"},    {6, "Q"},    {7, "R"},    {8, "W"}, {9, "S"}};
    return NameIn(key, names);
}

const Engine::ClassInfo& ReflectEnum(EKeyMapTouch) {
    static const auto info = GameEnum("EKeyMapTouch");
    return *info;
}

std::string NameOf(EKeyMapTouch button) {
    static const Named names[] = {{0, "None"}, {1, "A"}, {2, "B"}};
    return NameIn(button, names);
}

const Engine::ClassInfo& ReflectEnum(EGameMap) {
    static const auto info = GameEnum("EGameMap");
    return *info;
}

std::string NameOf(EGameMap map) {
    // None is -1 here, not 0: a zero-initialised map reads as "书店", the first real map.
    static const Named names[] = {
        {-1, "None"},     {0, "书店"},     {1, "主街道"},  {2, "街道"},   {3, "街角"},      {4, "家"},
        {5, "纯黑家"},    {6, "公交车内"}, {7, "步行街"},  {8, "咖啡店"}, {9, "公园"},      {10, "公园门口"},
        {11, "教室"},     {12, "广播室"},  {13, "街道循环"}, {14, "医院"}, {15, "郊外"},     {16, "碎片梦境"}};
    return NameIn(map, names);
}

const Engine::ClassInfo& ReflectEnum(EMapWeather) {
    static const auto info = GameEnum("EMapWeather");
    return *info;
}

std::string NameOf(EMapWeather weather) {
    static const Named names[] = {{0, "白天"}, {1, "傍晚"}, {2, "夜晚"}, {3, "阴天"}};
    return NameIn(weather, names);
}

const Engine::ClassInfo& ReflectEnum(EMapMotion) {
    static const auto info = GameEnum("EMapMotion");
    return *info;
}

const Engine::ClassInfo& ReflectEnum(EIdleType) {
    static const auto info = GameEnum("EIdleType");
    return *info;
}

std::string NameOf(ERoleId id) {
    // The ids have gaps, such as 5, 13 and 18 to 20, so a row's position says nothing about its
    // value. NameIn compares values instead of indexing, and an id in a gap comes back as its
    // number: 5 gives "5".
    static const Named names[] = {{0, "None"},
                                  {1, "Brannoc"},
                                  {2, "Maelis"},
                                  {3, "Teodra"},
                                  {4, "Oskarn"},
                                  {6, "老板娘"},
                                  {7, "Lioren妈妈"},
                                  {8, "Lioren"},
                                  {9, "Idrel"},
                                  {10, "Corwen"},
                                  {11, "猫"},
                                  {12, "护士"},
                                  {14, "老师"},
                                  {15, "Brannoc学生"},
                                  {16, "Maelis学生"},
                                  {17, "Oskarn学生"},
                                  {21, "Maelis学生人影"},
                                  {22, "Brannoc学生抱膝"},
                                  {23, "Brannoc学生人影"},
                                  {24, "Maelis人影"},
                                  {25, "无赖"},
                                  {26, "电台主持人"},
                                  {28, "Oskarn社畜"},
                                  {29, "Oskarn玩偶"},
                                  {30, "Oskarn落魄"},
                                  {41, "饮品店老板"},
                                  {42, "大排档老板"},
                                  {43, "咖啡店老板"},
                                  {51, "同学A"},
                                  {52, "同学B"},
                                  {53, "同学C"}};
    return NameIn(id, names);
}

std::string NameOf(ENpcId id) {
    // People run from 1001 to 1010 and the bird stands apart at 1101; the ranges do not overlap
    // those of the role, vehicle and object tables, apart from the shared 0 for None.
    static const Named names[] = {{0, "None"},       {1001, "男学生1"}, {1002, "男学生2"}, {1003, "女学生1"},
                                  {1004, "女学生2"}, {1005, "女学生3"}, {1006, "大叔"},    {1007, "大妈"},
                                  {1008, "老头"},    {1009, "老太"},    {1010, "男学生3"}, {1101, "鸟"}};
    return NameIn(id, names);
}

std::string NameOf(EVehicleId id) {
    static const Named names[] = {
        {0, "None"}, {1501, "公交车"}, {1502, "摩的"}, {1503, "轿车"}, {1504, "货车"}};
    return NameIn(id, names);
}

std::string NameOf(EObjectId id) {
    // Unlike the other id tables this one has no None row, so 0 reads as "0". The texts key the
    // objects' templates and must match those keys exactly.
    static const Named names[] = {{2003, "书店"},     {2004, "咖啡店"},   {3000, "传送门左"},
                                  {3001, "传送门右"}, {3102, "收音机"},   {3104, "楼梯"},
                                  {3111, "小区大门"}, {3203, "随身听"},   {3213, "台灯"},
                                  {3214, "家里的门"}, {3402, "书店的门"}, {3601, "咖啡店里的门"}};
    return NameIn(id, names);
}

}  // namespace Zeph
