// The save service: start-up load and apply, the settings written at their moments and only when
// changed, story counters, red dots and the collection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/KSUtils.h"
#include "data/saves/SaveServiceFixture.h"
#include "engine/io/FileSystem.h"

namespace Zeph {
namespace {

namespace fs = Engine::FileSystem;

// The emptied cache takes the resource version that vouched for its downloads with it, and the new
// package name is written at the next moment, so the next start leaves alone what an update of this run
// brings.
TEST_F(SaveServiceTest, FirstStartUsesDefaultsAndEmptiesTheBundleCacheOfAnotherPackageForGood) {
    const std::string cache = Kestrel::KSUtils::getPersistentPathWrite("AssetBundles");
    ASSERT_TRUE(fs::CreateFolders(cache));
    ASSERT_TRUE(fs::Write(cache + "/old.ab", "stale"));
    // What an interrupted earlier clear left aside.
    ASSERT_TRUE(fs::CreateFolders(cache + "D"));
    ASSERT_TRUE(fs::Write(cache + "D/older.ab", "stale"));
    ASSERT_TRUE(engine->GetRuntime().GetPrefs().SetString("ResourceVersion", "1.0.0.9"));

    SaveService& service = Start();
    EXPECT_TRUE(ZephConfig::loadedSave);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(service.systemSave->windowSize, EWindowSize::W1600x900);
    EXPECT_FALSE(service.manualSave->HasSave());
    EXPECT_FALSE(engine->GetRuntime().GetPrefs().HasKey("ResourceVersion"));
    EXPECT_EQ(service.sceneProxy, proxy);
    EXPECT_EQ(service.systemSave->packageName, "com.zeph.test");
    EXPECT_EQ(Engine::Runtime::Get().GetApplication().VSyncCount(), 0);
    EXPECT_EQ(Engine::Runtime::Get().GetApplication().TargetFrameRate(), 60);
    EXPECT_EQ(Logged("垂直同步：关闭"), 1);
    EXPECT_EQ(Logged("设置帧率：60"), 1);
    EXPECT_EQ(Logged("删除AB缓存目录：" + cache), 1);
    EXPECT_TRUE(fs::FolderExists(cache));
    EXPECT_EQ(fs::List(cache, "*", fs::EntryKind::Both).value(), std::vector<std::string>{});
    EXPECT_FALSE(fs::FolderExists(cache + "D"));

    EXPECT_FALSE(fs::FolderExists(SaveFiles::SaveFolder())) << "nothing is written at start-up";

    engine->GetRuntime().Shutdown();  // quit
    const auto written = SaveFiles::ImportSaveData<SystemSave>(SystemFile());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->packageName, "com.zeph.test");
}

TEST_F(SaveServiceTest, TheBundleCacheOfTheSamePackageStays) {
    SystemSave stored;
    stored.packageName = "com.zeph.test";
    Store(stored, SystemFile());
    const std::string cache = Kestrel::KSUtils::getPersistentPathWrite("AssetBundles");
    ASSERT_TRUE(fs::CreateFolders(cache));
    ASSERT_TRUE(fs::Write(cache + "/kept.ab", "ab"));
    ASSERT_TRUE(engine->GetRuntime().GetPrefs().SetString("ResourceVersion", "1.0.0.9"));
    EXPECT_FALSE(Start().saveSystemFlag);
    EXPECT_TRUE(fs::FileExists(cache + "/kept.ab"));
    EXPECT_EQ(engine->GetRuntime().GetPrefs().GetString("ResourceVersion"), "1.0.0.9");
}

TEST_F(SaveServiceTest, LoadRepairsAppliesTheConfirmStyleAndOpensThePlotTreeForExistingSlots) {
    SystemSave stored;
    stored.vSync = true;
    stored.confirmStyle = EConfirmStyle::B确认A取消;
    stored.keyMapHandlerDic[EKeyMapFunction::交互] = EKeyMapHandler::X;
    stored.language = ELanguageName::日语;
    Store(stored, SystemFile());
    Store(OneSlot(), ManualFile());

    SaveService& service = Start();
    EXPECT_FALSE(service.systemSave->vSync);
    EXPECT_EQ(*service.systemSave->keyMapHandlerDic.Find(EKeyMapFunction::交互), EKeyMapHandler::B);
    EXPECT_EQ(*service.systemSave->keyMapHandlerDic.Find(EKeyMapFunction::加速), EKeyMapHandler::A);
    EXPECT_TRUE(service.manualSave->CheckSave(4));
    EXPECT_TRUE(service.systemSave->OpenUIPlotTree);
    EXPECT_TRUE(service.saveSystemFlag);
    EXPECT_TRUE(SaveService::IsBoxLanguage());
    EXPECT_FALSE(SaveService::IsChinese());
    EXPECT_EQ(SaveService::GetConfirmStyle(), EConfirmStyle::B确认A取消);
}

TEST_F(SaveServiceTest, AnUnreadableSettingsFileIsNotOverwrittenByTheDefaultsStandingInForIt) {
    ASSERT_TRUE(fs::CreateFolders(SaveFiles::SaveFolder()));
    ASSERT_TRUE(fs::Write(SystemPath(), "not a save"));
    Store(OneSlot(), ManualFile());

    SaveService& service = Start();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(service.systemSave->OpenUIPlotTree);
    service.ExportSystemSave(false);
    EXPECT_EQ(fs::ReadText(SystemPath()).value(), "not a save");

    service.SetRedDot("tabCard", true);  // the player's own change is written
    service.ExportSystemSave(false);
    auto written = SaveFiles::ImportSaveData<SystemSave>(SystemFile());
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->OpenUIPlotTree);
}

TEST_F(SaveServiceTest, TheSettingsAreWrittenOnceAfterAChangeAndAgainAfterAFailedWrite) {
    SaveService& service = Start();
    service.SetRedDot("topic3", true);
    service.ExportSystemSave(false);
    service.ExportSystemSave(false);
    EXPECT_EQ(Logged("游戏系统存档成功"), 1);
    EXPECT_TRUE(SaveFiles::ImportSaveData<SystemSave>(SystemFile())->RedDot.ContainsKey("topic3"));

    // A file where the save folder belongs makes every write fail.
    ASSERT_TRUE(fs::DeleteFolder(SaveFiles::SaveFolder()));
    ASSERT_TRUE(fs::Write(Kestrel::KSUtils::getPersistentPathWrite("SaveDir"), "in the way"));
    service.NewestDay(3);
    service.ExportSystemSave(true);
    EXPECT_EQ(Logged("游戏系统存档失败"), 1);
    EXPECT_TRUE(service.saveSystemFlag);

    ASSERT_TRUE(fs::DeleteFile(Kestrel::KSUtils::getPersistentPathWrite("SaveDir")));
    engine->GetRuntime().Shutdown();  // quit writes what is pending
    EXPECT_EQ(SaveFiles::ImportSaveData<SystemSave>(SystemFile())->NewestDay, 3);
}

TEST_F(SaveServiceTest, DaysAndPlotMarkTheSettingsOnlyWhenTheyChange) {
    SaveService& service = Start();
    service.saveSystemFlag = false;  // the first start's package name, to be written
    service.CurrentDay(EDay::None);
    service.NewestPlot(0);
    EXPECT_FALSE(service.saveSystemFlag);
    service.NewestDay(5);
    EXPECT_TRUE(service.saveSystemFlag);
    service.saveSystemFlag = false;
    service.NewestDay(2);
    EXPECT_EQ(service.NewestDay(), 5);
    EXPECT_FALSE(service.saveSystemFlag);
    service.CurrentDay(EDay::第三天);
    EXPECT_TRUE(service.saveSystemFlag);
}

struct CountCase {
    ECountOperation operation;
    int32_t value;
    int32_t SystemSave::*field;
    int32_t before;
    int32_t after;
};

class StoryCounters : public SaveServiceTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(StoryCounters, ChangeTheirFieldAndAlwaysMarkTheSettings) {
    const CountCase& c = GetParam();
    SaveService& service = Start();
    service.systemSave.get()->*c.field = c.before;
    service.SetCount(c.operation, c.value);
    EXPECT_EQ(service.systemSave.get()->*c.field, c.after);
    EXPECT_TRUE(service.saveSystemFlag);
}

using S = SystemSave;
using O = ECountOperation;
INSTANTIATE_TEST_SUITE_P(Operations, StoryCounters,
                         ::testing::Values(CountCase{O::蛋糕, 2, &S::cakeCount, 0, 2},
                                           CountCase{O::蛋糕, 5, &S::cakeCount, 1, 1},
                                           CountCase{O::有香肠, 1, &S::sausageCount, 0, 1},
                                           CountCase{O::上厕所, 7, &S::toiletCount, 2, 3},
                                           CountCase{O::打小混混, 1, &S::hitRugue, 0, 1},
                                           CountCase{O::借钱, 1, &S::lendMoney, 0, 1},
                                           CountCase{O::打电话, 1, &S::phone, 0, 1},
                                           CountCase{O::有气球, 1, &S::balloon, 0, 1},
                                           CountCase{O::有生日蛋糕, 1, &S::birthdayCake, 0, 1},
                                           CountCase{O::D11互动猫, 1, &S::catInteractive, 0, 1},
                                           CountCase{O::结局, 2, &S::outCome, 0, 2},
                                           CountCase{O::Teodra好感度, -2, &S::teodraHaoGanDu, 0, -2},
                                           CountCase{O::Teodra好感度, 3, &S::teodraHaoGanDu, 4, 7},
                                           CountCase{O::获得话题, 9, &S::cakeCount, 0, 0}));

TEST_F(SaveServiceTest, TheLampCounterSetsTheLiveSave) {
    SaveService& service = Start();
    proxy->SetSaveData(std::make_shared<SaveData>(EDay::第三天));
    service.SetCount(ECountOperation::台灯, 1);
    EXPECT_EQ(proxy->saveData->LampState(), ELampState::打开);
    EXPECT_TRUE(service.saveSystemFlag);
}

TEST_F(SaveServiceTest, JournalDaysRedDotsPicturesAndCards) {
    SaveService& service = Start();
    service.SetCount(ECountOperation::手帐, 2);
    service.AddNoteBookDay(ENoteBookDay::D5);
    EXPECT_TRUE(service.systemSave->OpenUIGirlBook);
    EXPECT_EQ(heard->names,
              (std::vector<std::string>{"CV_MENU_REFRESH", "CV_REDDOT_REFRESH:REDDOT_NOTE_GIRL"}));

    EXPECT_FALSE(service.GetRedDot("tabCard"));
    heard->names.clear();
    for (int32_t id : {27, 35}) service.SaveIllustration(id);
    EXPECT_FALSE(service.systemSave->OpenUIIllustration);
    service.SaveIllustration(3);
    service.SaveIllustration(3);
    EXPECT_TRUE(service.GetRedDot("tabIllustration"));
    EXPECT_EQ(service.systemSave->IllustrationSet.Count(), 1u);
    service.AddCard(1);
    EXPECT_TRUE(service.CheckCard(1));
    EXPECT_TRUE(service.GetRedDot("tabCard"));
    EXPECT_EQ(heard->names, (std::vector<std::string>{"CV_REDDOT_REFRESH:REDDOT_NOTE_BOY",
                                                      "CV_REDDOT_REFRESH:REDDOT_NOTE_BOY"}));
    EXPECT_TRUE(service.CheckTopicAcquired(101));
    EXPECT_FALSE(service.CheckTopicAcquired(3));
}

}  // namespace
}  // namespace Zeph
