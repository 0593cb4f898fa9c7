// The settings record: defaults, what a read keeps, the repair after a load, rebinding, counters and
// the fresh start.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/saves/SystemSave.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"

namespace Zeph {
namespace {

using F = EKeyMapFunction;
using H = EKeyMapHandler;
using K = EKeyMapKB;

// Sends a record through the stored form and back. The checks are EXPECT and not ASSERT because
// ASSERT cannot be used in a function that returns a value; a failed read gives null, which the
// caller must check.
std::shared_ptr<SystemSave> StoredAndRead(const SystemSave& save) {
    auto bytes = Engine::Nrbf::WriteObject(save);
    EXPECT_TRUE(bytes) << bytes.error();
    Engine::Nrbf::ReadOptions options;
    options.registry = &SystemSave::FileClasses();
    auto read = Engine::Nrbf::ReadObjectAs<SystemSave>(*bytes, options);
    EXPECT_TRUE(read) << read.error();
    return read ? *read : nullptr;
}

TEST(SystemSaveTest, ANewRecordHasThePlayersDefaults) {
    SystemSave save;
    EXPECT_EQ(save.windowMode, EWindowMode::全屏模式);
    EXPECT_EQ(save.windowSize, EWindowSize::W1600x900);
    EXPECT_TRUE(save.fullScreen);
    EXPECT_FALSE(save.vSync);
    EXPECT_FLOAT_EQ(save.volumeBgm, 0.5f);
    EXPECT_FLOAT_EQ(save.volumeDialog, 0.5f);
    EXPECT_FLOAT_EQ(save.volumeEffect, 0.5f);
    EXPECT_EQ(*save.keyMapHandlerDic.Find(F::交互), H::A);
    EXPECT_EQ(*save.keyMapHandlerDic.Find(F::加速), H::B);
    EXPECT_EQ(*save.keyMapKBDic.Find(F::交互), K::W);
    EXPECT_EQ(*save.keyMapKBDic.Find(F::加速), K::shift);
    EXPECT_EQ(*save.keyMapTouchDic.Find(F::交互), EKeyMapTouch::A);
    EXPECT_EQ(*save.keyMapTouchDic.Find(F::加速), EKeyMapTouch::B);
    // These members are absent, not empty, until something is stored in them.
    EXPECT_FALSE(save.ps5ActivityStart);
    EXPECT_FALSE(save.packageName);
    EXPECT_EQ(save.lendMoney, 0);
}

TEST(SystemSaveTest, AReadKeepsTheFilesValuesAndTheRepairResetsVSyncAndKeyMaps) {
    // The values differ from the defaults of a new record, so one that the read lost would show up
    // as its default.
    SystemSave stored;
    stored.fullScreen = false;
    stored.vSync = true;
    stored.volumeBgm = 0.25f;
    stored.keyMapHandlerDic[F::交互] = H::X;
    // An emptied map tests that the read replaces the bindings a new record starts with. If the
    // file were merged into them, W and shift would survive.
    stored.keyMapKBDic = {};
    stored.AddPS5Activity("activityEnd", "d2");
    auto read = StoredAndRead(stored);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->fullScreen);
    EXPECT_TRUE(read->vSync);
    EXPECT_EQ(*read->keyMapHandlerDic.Find(F::交互), H::X);
    EXPECT_EQ(read->keyMapKBDic.Count(), 0u);
    // Only the end set was stored, and the start set stays absent instead of coming back empty.
    EXPECT_FALSE(read->ps5ActivityStart);
    ASSERT_TRUE(read->ps5ActivityEnd);
    EXPECT_TRUE(read->ps5ActivityEnd->Contains("d2"));

    // The repair is a separate step after the read, which is why the file's vSync was still
    // visible above. It switches vSync off and puts the default key maps back, whether a map was
    // changed, like the pad's, or emptied, like the keyboard's. The volume is not touched.
    read->AdditionalInfo();
    EXPECT_FALSE(read->vSync);
    EXPECT_EQ(*read->keyMapHandlerDic.Find(F::交互), H::A);
    EXPECT_EQ(*read->keyMapKBDic.Find(F::加速), K::shift);
    EXPECT_FLOAT_EQ(read->volumeBgm, 0.25f);
}

// A rebinding of one function to one button, and the buttons that 交互 and 加速 must have afterwards.
struct PadCase {
    F function;
    H button;
    H interact, accelerate;
};

class PadRebinding : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadRebinding, SwapsWithTheFunctionThatHadTheButton) {
    const PadCase& c = GetParam();
    SystemSave save;
    save.SetKeyMapHandler(c.function, c.button);
    EXPECT_EQ(*save.keyMapHandlerDic.Find(F::交互), c.interact);
    EXPECT_EQ(*save.keyMapHandlerDic.Find(F::加速), c.accelerate);
    // The reverse lookup must find 交互 alone. If the swap left the other function on the same
    // button, the list would have two entries.
    EXPECT_EQ(save.GetKeyMapFunctionListOfHandler(c.interact), std::vector<F>{F::交互});
}

// The map starts with 交互 on A and 加速 on B. Giving B to 交互 therefore sends 加速 to A, so no function
// loses its button. LB belongs to nobody, so nothing is swapped and A becomes free. None has no
// entry in the map, so its request for X is ignored and not added.
INSTANTIATE_TEST_SUITE_P(DefaultMap, PadRebinding,
                         ::testing::Values(PadCase{F::交互, H::B, H::B, H::A},    // swap
                                           PadCase{F::交互, H::A, H::A, H::B},    // its own button
                                           PadCase{F::加速, H::A, H::B, H::A},    // swap from the other side
                                           PadCase{F::交互, H::LB, H::LB, H::B},  // a free button
                                           PadCase{F::None, H::X, H::A, H::B}));  // unbound: nothing

// The keyboard's counterpart of PadCase, with keys in place of buttons.
struct KeyCase {
    F function;
    K key;
    K interact, accelerate;
};

class KeyRebinding : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyRebinding, SwapsWithTheFunctionThatHadTheKey) {
    const KeyCase& c = GetParam();
    SystemSave save;
    save.SetKeyMapKB(c.function, c.key);
    EXPECT_EQ(*save.keyMapKBDic.Find(F::交互), c.interact);
    EXPECT_EQ(*save.keyMapKBDic.Find(F::加速), c.accelerate);
}

// The map starts with 交互 on W and 加速 on shift. E and 左键 are free keys and are just taken over,
// while asking for shift swaps and leaves 加速 on W.
INSTANTIATE_TEST_SUITE_P(DefaultMap, KeyRebinding,
                         ::testing::Values(KeyCase{F::交互, K::E, K::E, K::shift},
                                           KeyCase{F::交互, K::shift, K::shift, K::W},
                                           KeyCase{F::加速, K::左键, K::W, K::左键}));

TEST(SystemSaveTest, IconNamesComeFromTheMapOfTheDeviceInUse) {
    SystemSave save;
    // The icon's name is the name of the bound key as the enum spells it, so it follows a
    // rebinding: 左键 after the change below.
    EXPECT_EQ(save.GetKeyMapIconNameOfFunction(F::加速, false, false), "shift");
    EXPECT_EQ(save.GetKeyMapIconNameOfFunction(F::加速, false, true), "B");
    EXPECT_EQ(save.GetKeyMapIconNameOfFunction(F::交互, true, true), "A");
    save.SetKeyMapKB(F::交互, K::左键);
    EXPECT_EQ(save.GetKeyMapIconNameOfFunction(F::交互, false, false), "左键");
    // A function without a binding has an empty name.
    EXPECT_EQ(save.GetKeyMapIconNameOfFunction(F::None, false, false), "");
}

TEST(SystemSaveTest, GuidesCountersAndOnceOnlySets) {
    SystemSave save;
    // Guide 0 is ignored and guide 4 is kept once although it is added twice, so the list holds a
    // single entry.
    save.AddGuideOpened(0);
    save.AddGuideOpened(4);
    save.AddGuideOpened(4);
    EXPECT_EQ(save.guideOpenList, (Engine::List<int32_t>{4}));
    EXPECT_FALSE(save.CheckGuideOpened(0));
    EXPECT_TRUE(save.CheckGuideOpened(4));

    save.CakeType(ECakeType::抹茶红豆卷);
    save.CakeType(static_cast<ECakeType>(3));
    save.CakeType(static_cast<ECakeType>(-1));
    EXPECT_EQ(save.cakeCount, 2);
    save.toiletCount = 3;
    // Asking for the time does not count as a visit. A count of 3 has a value of its own, 5 gives
    // 没有, and just UpdateToiletTime moves the count on, from 5 to 6.
    EXPECT_EQ(save.ToiletTime(), EToiletTime::共3次);
    save.toiletCount = 5;
    EXPECT_EQ(save.ToiletTime(), EToiletTime::没有);
    save.UpdateToiletTime();
    EXPECT_EQ(save.toiletCount, 6);

    // The result tells whether the entry is new: true the first time and false for the repeat,
    // which leaves the set at one entry.
    EXPECT_TRUE(save.AddPlotOpened(7));
    EXPECT_FALSE(save.AddPlotOpened(7));
    EXPECT_EQ(save.plotOpenSet.Count(), 1u);
    // Unlocking a notebook day and reading it are two steps, and CheckNoteBookDay turns true after
    // the second.
    EXPECT_TRUE(save.AddNoteBookDay(ENoteBookDay::D5));
    EXPECT_FALSE(save.CheckNoteBookDay(ENoteBookDay::D5));  // unlocked, not read
    EXPECT_TRUE(save.AddNoteBookReaded(ENoteBookDay::D5));
    EXPECT_TRUE(save.CheckNoteBookDay(ENoteBookDay::D5));

    // The name picks the set, which is created when its first entry arrives. The unknown name
    // "other" is dropped: it neither adds to the start set nor creates the end set.
    save.AddPS5Activity("activityStart", "a");
    save.AddPS5Activity("other", "b");
    ASSERT_TRUE(save.ps5ActivityStart);
    EXPECT_EQ(save.ps5ActivityStart->Count(), 1u);
    EXPECT_FALSE(save.ps5ActivityEnd);
}

TEST(SystemSaveTest, ResetClearsTheStoryButKeepsSettingsAndCollection) {
    SystemSave save;
    // The values from here to packageName must survive Reset. They differ from those of a new
    // record where that can be seen above, so falling back to defaults would be noticed.
    save.volumeBgm = 0.1f;
    save.SetKeyMapHandler(F::交互, H::B);
    save.TopicIdList = {3, 5};
    save.OpenAchievement(19);
    save.RecordCodeDic["2_1"] = 8;
    save.cardIdSet.Add(2);
    save.npcDialogTaskSet.Add(9);
    save.OpenUIRole = true;
    save.packageName = "p";
    // From here to phone the values belong to one run through the story, and Reset has to clear
    // each of them.
    save.AddPlotOpened(7);
    save.AddGuideOpened(2);
    save.RedDot["tabCard"] = true;
    save.AddRadioDay(ERadioDay::D3);
    save.NewestDay = 5;
    save.currentDay = EDay::第三天;
    save.OpenUIPlotTree = true;
    save.teodraHaoGanDu = 7;
    save.phone = 1;

    save.Reset();
    EXPECT_TRUE(save.plotOpenSet.Empty());
    EXPECT_TRUE(save.guideOpenList.empty());
    EXPECT_EQ(save.RedDot.Count(), 0u);
    EXPECT_TRUE(save.radioSet.Empty());
    EXPECT_EQ(save.NewestDay, 0);
    EXPECT_EQ(save.currentDay, EDay::None);
    // Two flags with similar names fare differently: OpenUIPlotTree is cleared, while OpenUIRole
    // stays set.
    EXPECT_FALSE(save.OpenUIPlotTree);
    EXPECT_EQ(save.teodraHaoGanDu, 0);
    EXPECT_EQ(save.phone, 0);

    EXPECT_FLOAT_EQ(save.volumeBgm, 0.1f);
    EXPECT_EQ(*save.keyMapHandlerDic.Find(F::交互), H::B);
    EXPECT_EQ(save.TopicIdList, (Engine::List<uint32_t>{3, 5}));
    EXPECT_TRUE(save.CheckAchievementOpen(19));
    EXPECT_EQ(save.RecordCodeDic.Count(), 1u);
    EXPECT_TRUE(save.cardIdSet.Contains(2));
    EXPECT_TRUE(save.npcDialogTaskSet.Contains(9));
    EXPECT_TRUE(save.OpenUIRole);
    EXPECT_EQ(save.packageName, "p");
}

}  // namespace
}  // namespace Zeph
