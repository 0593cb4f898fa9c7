// The entity-id ranges, map and motion rules and the story-file folders and days.

#include <gtest/gtest.h>

#include <string>

#include "core/util/ZephHelper.h"

namespace Zeph {
namespace {

// One id with the answer expected from each range test. The flags are positional, in the order
// role, npc, passerby, vehicle, mapObj.
struct IdCase {
    int32_t id;
    ECharacterType type;
    bool role, npc, passerby, vehicle, mapObj;
    const char* name;
};

class IdRanges : public ::testing::TestWithParam<IdCase> {};

TEST_P(IdRanges, TestsTypeAndName) {
    const IdCase& c = GetParam();
    EXPECT_EQ(ZephHelper::GetCharacterType(c.id), c.type);
    EXPECT_EQ(ZephHelper::IsRole(c.id), c.role);
    EXPECT_EQ(ZephHelper::IsNpc(c.id), c.npc);
    EXPECT_EQ(ZephHelper::IsPassersby(c.id), c.passerby);
    EXPECT_EQ(ZephHelper::IsVehicle(c.id), c.vehicle);
    EXPECT_EQ(ZephHelper::IsMapObj(c.id), c.mapObj);
    // An id without a known name is answered with its own digits.
    EXPECT_EQ(ZephHelper::GetCharacterName(c.id), c.name);
}

using T = ECharacterType;
// The rows sit on the edges of the ranges. Zero and negative ids pass as roles, yet 0 has the type
// None, so IsRole and GetCharacterType do not always agree. 1000 and 1500 belong to no range. 1001
// is both an npc and a passerby, while 1100 is only an npc.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, IdRanges,
    ::testing::Values(IdCase{0, T::None, true, false, false, false, false, "0"},
                      IdCase{-5, T::Role, true, false, false, false, false, "-5"},
                      IdCase{3, T::Role, true, false, false, false, false, "Teodra"},
                      IdCase{5, T::Role, true, false, false, false, false, "5"},  // no such role
                      IdCase{999, T::Role, true, false, false, false, false, "999"},
                      IdCase{1000, T::None, false, false, false, false, false, "1000"},
                      IdCase{1001, T::Npc, false, true, true, false, false, "男学生1"},
                      IdCase{1100, T::Npc, false, true, false, false, false, "1100"},
                      IdCase{1101, T::Npc, false, true, false, false, false, "鸟"},
                      IdCase{1500, T::None, false, false, false, false, false, "1500"},
                      IdCase{1501, T::Vehicle, false, false, false, true, false, "公交车"},
                      IdCase{2000, T::物件, false, false, false, false, true, "2000"}));

TEST(ZephHelperIds, NamedObjectGroups) {
    // The groups overlap and are not plain ranges: 3001 is an entrance and a border, 3004 only an
    // entrance, and 3002 between them is no entrance. 3214 is a border entrance too, but 3104 is
    // not.
    for (int32_t id : {2003, 2004, 3000, 3001, 3004, 3005, 3104, 3214, 3402, 3601})
        EXPECT_TRUE(ZephHelper::IsEntrance(id)) << id;
    EXPECT_FALSE(ZephHelper::IsEntrance(3002));
    EXPECT_TRUE(ZephHelper::IsBorderEntrance(3214));
    EXPECT_FALSE(ZephHelper::IsBorderEntrance(3104));
    EXPECT_TRUE(ZephHelper::IsBorder(3001));
    EXPECT_FALSE(ZephHelper::IsBorder(3004));
    EXPECT_TRUE(ZephHelper::IsEnvironment(2101));
    EXPECT_FALSE(ZephHelper::IsEnvironment(2100));
    // The bound lies somewhere between 3950 and 3999, so being in the 3900s is not enough.
    EXPECT_TRUE(ZephHelper::isCollectableObj(3999));
    EXPECT_FALSE(ZephHelper::isCollectableObj(3950));
    EXPECT_TRUE(ZephHelper::IsFuntionUI(UIName::UIDialog));
    EXPECT_FALSE(ZephHelper::IsFuntionUI(UIName::UITimer));
    EXPECT_FALSE(ZephHelper::IsDontNeedInBagTopic(100));
    // The cut falls between 100 and 101.
    EXPECT_TRUE(ZephHelper::IsDontNeedInBagTopic(101));
}

TEST(ZephHelperIds, IndoorAndBusMaps) {
    // Runs one past the listed maps at both ends, so that -1 and 17 are shown to be neither. No
    // map is in both groups, and some, such as 3 and 7, are in none.
    for (int32_t map = -1; map <= 17; ++map) {
        const bool indoor = map == 0 || map == 4 || map == 5 || map == 6 || map == 8 || map == 11 ||
                            map == 12 || map == 14 || map == 16;
        const bool bus = map == 1 || map == 2 || map == 13;
        EXPECT_EQ(ZephHelper::IsInDoor(static_cast<EGameMap>(map)), indoor) << map;
        EXPECT_EQ(ZephHelper::AllowBus(static_cast<EGameMap>(map)), bus) << map;
    }
}

TEST(ZephHelperIds, PostureBands) {
    EXPECT_TRUE(ZephHelper::IsSamePostrureMotion(101, 199));
    EXPECT_FALSE(ZephHelper::IsSamePostrureMotion(100, 150));  // 100 is in no band
    // The two are only 2 apart but on different sides of a band edge: sharing a band counts, not
    // being close.
    EXPECT_FALSE(ZephHelper::IsSamePostrureMotion(449, 451));
    // Even equal motions do not match when they lie outside the bands.
    EXPECT_FALSE(ZephHelper::IsSamePostrureMotion(600, 600));
    // Here a posture name is held against a motion number: 529 still belongs to this name and 530
    // no longer does.
    EXPECT_TRUE(ZephHelper::IsSamePostrureTrans("站姿0", 529));
    EXPECT_FALSE(ZephHelper::IsSamePostrureTrans("站姿0", 530));
    EXPECT_TRUE(ZephHelper::IsSamePostrureTrans("蹲姿45", 551));
    EXPECT_FALSE(ZephHelper::IsSamePostrureTrans("坐姿45", 1));
}

// A story file name with the folder, day and day number expected for it. An empty folder and -1
// stand for no match.
struct FileCase {
    const char* fileName;
    const char* folder;
    EDay day;
    int32_t dayNum;
};

class StoryFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(StoryFiles, FolderAndDayFollowTheSymbol) {
    const FileCase& c = GetParam();
    EXPECT_EQ(ZephHelper::GetMovieFolder(c.fileName), c.folder);
    EXPECT_EQ(ZephHelper::GetMovieEDay(c.fileName), c.day);
    EXPECT_EQ(ZephHelper::GetMovieDayNum(c.fileName), c.dayNum);
}

// The symbol is the part before the first dash, or the whole name if there is none. A numbered day
// counts two up, so 0 gives 2 and 11 gives 13, whereas 12 gives 12. The letter symbols that are
// known have a folder but no day.
INSTANTIATE_TEST_SUITE_P(
    Symbols, StoryFiles,
    ::testing::Values(FileCase{"0-1", "开场", EDay::开场, 2}, FileCase{"11-7", "第11日", EDay::第十一天, 13},
                      FileCase{"12-3", "结局", EDay::结局, 12}, FileCase{"rf", "试炼", EDay::None, -1},
                      FileCase{"t-3", "话题", EDay::None, -1},
                      FileCase{"E-1", "", EDay::None, -1},  // case-sensitive
                      FileCase{"x-1", "", EDay::None, -1}, FileCase{"", "", EDay::None, -1}));

TEST(ZephHelperIds, FoldersOfDaysAndDaysOfDialogues) {
    EXPECT_EQ(ZephHelper::GetMovieFolder(EDay::开场), "开场");
    EXPECT_EQ(ZephHelper::GetMovieFolder(EDay::第一天), "第1日");
    EXPECT_EQ(ZephHelper::GetMovieFolder(EDay::结局), "结局");
    // These values are not days of the story and so have no folder.
    for (EDay none : {EDay::None, EDay::通用任务, EDay::卡牌任务})
        EXPECT_EQ(ZephHelper::GetMovieFolder(none), "");
    // Only the first dash splits the name; the later ones are ignored.
    EXPECT_EQ(ZephHelper::GetSymbolByFileName("3-12-b"), "3");

    // The ten-millions of a dialogue id choose its day: 1 is None, 2 is 开场, 3 is 第一天 and 14 is 结局,
    // up to the last id of that block. Below ten million the result is -1, compared as a plain
    // number.
    EXPECT_EQ(static_cast<int32_t>(ZephHelper::GetDialogEDay(9'999'999)), -1);
    EXPECT_EQ(ZephHelper::GetDialogEDay(10'000'000), EDay::None);
    EXPECT_EQ(ZephHelper::GetDialogEDay(20'000'001), EDay::开场);
    EXPECT_EQ(ZephHelper::GetDialogEDay(30'500'000), EDay::第一天);
    EXPECT_EQ(ZephHelper::GetDialogEDay(149'999'999), EDay::结局);
}

}  // namespace
}  // namespace Zeph
