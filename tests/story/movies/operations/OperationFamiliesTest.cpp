// The sound, system, panel and counter steps of movies executed on a booted sample game.

#include <gtest/gtest.h>

#include "story/movies/operations/AudioOperation.h"
#include "story/movies/operations/CountOperation.h"
#include "story/movies/operations/SystemOperation.h"
#include "story/movies/operations/UIOperation.h"
#include "story/tasks/StoryFixture.h"
#include "ui/UIService.h"
#include "world/AudioInfo.h"
#include "world/AudioSystem.h"
#include "world/EAudioId.h"

namespace StoryTest {
namespace {

// The steps are handed straight to the EventMgr handlers without a movie around them, so their
// effects are checked right after each call.
class OperationFamiliesTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // The tests read and write proxy->saveData, which needs the live save set here.
        StartGame();
    }
    EventMgr& Events() { return *GameFacade::GetEventMgr(); }
    static std::shared_ptr<AudioOperation> Music(int32_t id) {
        auto op = std::make_shared<AudioOperation>();
        op->AudioType = EAudioType::背景音;
        op->InOut = EAudioFade::淡入;
        op->AudioId = id;
        return op;
    }
    static std::shared_ptr<AudioOperation> Control(EAudioControl control, int32_t id = 0) {
        auto op = std::make_shared<AudioOperation>();
        op->controlFlag = true;
        op->audioControl = control;
        op->AudioId = id;
        return op;
    }
    static uint32_t CurrentMusic() {
        // Without current music the result is 0, so a test can compare ids without checking the
        // pointer first.
        const auto& current = AudioSystem::Get().currentBgm;
        return current ? current->audioId : 0;
    }
    int Heard(const std::string& name) const {
        // StoryHeard appends ":" and the text when a notification carries a string body. A bare
        // name therefore counts only notifications sent without one.
        return static_cast<int>(std::count(heard->names.begin(), heard->names.end(), name));
    }
};

TEST_F(OperationFamiliesTest, LockedMusicRefusesOtherMusicUntilUnlocked) {
    // One step does two things: it stores id 3 as the lock in the save and makes 3 the current
    // music.
    Events().AudioEvt(*Control(EAudioControl::锁定背景音, 3));
    EXPECT_EQ(proxy->saveData->openData->bgmLock, 3);
    EXPECT_EQ(CurrentMusic(), 3u);
    // The same step object is run while locked and again after the unlock, so the lock alone
    // accounts for the different results.
    const auto other = Music(4);
    Events().AudioEvt(*other);
    EXPECT_EQ(CurrentMusic(), 3u);
    EXPECT_EQ(Count("bgm已锁定，当前bgm无法播放：" + NameOf(static_cast<EAudioId>(4))), 1);

    // The unlock step carries id 0 and need not name the locked music. The refused music is not
    // made up for by itself here: the test sends its step again.
    Events().AudioEvt(*Control(EAudioControl::解锁背景音));
    Events().AudioEvt(*other);
    EXPECT_EQ(CurrentMusic(), 4u);

    // For the voice step only the absence of logged errors is checked, not what is played.
    AudioOperation voice;
    voice.AudioType = EAudioType::配音;
    voice.AudioId = 4;
    Events().AudioEvt(voice);
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(OperationFamiliesTest, TheLampToggleWritesItsValueIntoTheStep) {
    CountOperation toggle;
    toggle.eCountOperation = ECountOperation::台灯;
    toggle.eLampOperation = ELampOperation::自动控制;
    proxy->saveData->lampState = 1;
    Events().CountEvt(toggle);
    EXPECT_EQ(proxy->saveData->lampState, 0);
    // For the lamp, countValue is an output. The save goes from 1 to 0 and the step receives that
    // 0; the second run still gives 1, so the stored 0 is not taken as the value to set.
    EXPECT_EQ(toggle.countValue, 0);
    Events().CountEvt(toggle);
    EXPECT_EQ(proxy->saveData->lampState, 1) << "running again toggles again";

    CountOperation sausage;
    sausage.eCountOperation = ECountOperation::有香肠;
    // Here countValue is an input instead, and it lands in the system save and not in
    // proxy->saveData.
    sausage.countValue = 1;
    Events().CountEvt(sausage);
    EXPECT_EQ(Saves().SystemSave().sausageCount, 1);
}

TEST_F(OperationFamiliesTest, SystemStepsMoveTheStoryOn) {
    SystemOperation record;
    record.eSystemOperation = ESystemOperation::开放日志;
    record.RecordId = 1;
    Events().SystemEvt(record);
    EXPECT_TRUE(Saves().CheckRecordAcquired(1));

    SystemOperation line;
    line.eSystemOperation = ESystemOperation::其它故事线;
    line.onOff = EOnOff::开启;
    Events().SystemEvt(line);
    EXPECT_TRUE(proxy->saveData->otherStoryLine);
    line.onOff = EOnOff::关闭;
    Events().SystemEvt(line);
    EXPECT_FALSE(proxy->saveData->otherStoryLine);

    SystemOperation topic;
    topic.eSystemOperation = ESystemOperation::获得话题;
    topic.TopicId = 3004;
    Events().SystemEvt(topic);
    EXPECT_EQ(Heard("CV_TOPIC_ACQUIRE"), 1);

    // The task data has to be loaded before the day changes, since the new day's tasks come from
    // it. The tracker is then put on 开场, so that the next day is 第一天. The fixture's destructor
    // clears this static pointer again.
    ZephConfig::taskData = ZephConfig::ImportTask("Prd");
    tracker->SetCurrentDay(EDay::开场, true);
    SystemOperation next;
    next.eSystemOperation = ESystemOperation::下一天;
    Events().SystemEvt(next);
    EXPECT_EQ(Saves().CurrentDay(), EDay::第一天);
    EXPECT_TRUE(tracker->IsContantTask(200002));
}

TEST_F(OperationFamiliesTest, PanelStepsOpenPanelsAndShowATutorialOnceInNormalRuns) {
    UIOperation guide;
    guide.eUIOperation = EUIOperation::新手教程;
    guide.gameGuide = static_cast<EGameGuide>(1);
    // The guide is marked as seen up front: normal mode then skips it, while 测试流程 shows it in
    // spite of the mark.
    Saves().SystemSave().AddGuideOpened(1);
    ZephConfig::runningMode = ERunningMode::正常运行;
    Events().UIEvt(guide);
    EXPECT_EQ(Count("OpenUI:UIGuide"), 0) << "seen already";
    ZephConfig::runningMode = ERunningMode::测试流程;
    Events().UIEvt(guide);
    EXPECT_EQ(Count("OpenUI:UIGuide"), 1);

    UIOperation open;
    open.eUIOperation = EUIOperation::打开关闭UI;
    // The switch stays at its default, which opens the panel.
    open.uiName = UIName::UIMain;
    Events().UIEvt(open);
    EXPECT_EQ(Count("OpenUI:UIMain"), 1);

    UIOperation motion;
    motion.eUIOperation = EUIOperation::动画;
    motion.motion = MotionUI::插画关闭;
    Events().UIEvt(motion);
    EXPECT_EQ(Heard("CV_UI_MOTION"), 1);
    UIOperation note;
    note.eUIOperation = EUIOperation::女手帐;
    Events().UIEvt(note);
    EXPECT_EQ(Heard("CV_DISPLAY_GIRLNOTE"), 1);

    UIOperation picture;
    picture.eUIOperation = EUIOperation::图片;
    Events().UIEvt(picture);
    EXPECT_EQ(Count("OpenUI:UICustom"), 0) << "no picture named";
    // The same step is run again with only the name added, so the name alone decides whether
    // UICustom opens.
    picture.ImageName = "书店";
    Events().UIEvt(picture);
    EXPECT_EQ(Count("OpenUI:UICustom"), 1);
    EXPECT_EQ(Count("开启UI图片：书店"), 1);
}

TEST_F(OperationFamiliesTest, APanelCloseStepClosesTheScreenAndThePopUpsOfItsName) {
    UIService& ui = UIService::Instance();
    UIOperation step;
    step.eUIOperation = EUIOperation::打开关闭UI;
    step.uiName = UIName::UIMain;
    Events().UIEvt(step);
    ASSERT_TRUE(ui.IsOpened(UIName::UIMain));
    // The tip is opened through the service itself. It is a pop-up, so it is looked up with
    // IsPopOpened and not with IsOpened as the screen is.
    ui.ShowGlobalTip("标题", "内容", [] {}, nullptr, false, "");
    ASSERT_TRUE(ui.IsPopOpened(UIName::UIGlobalTip));

    // One step is switched to closing and then pointed at the pop-up's name, which shows that the
    // same kind of step closes both sorts of panel.
    step.onOff = EOnOff::关闭;
    Events().UIEvt(step);
    EXPECT_FALSE(ui.IsOpened(UIName::UIMain));
    step.uiName = UIName::UIGlobalTip;
    Events().UIEvt(step);
    EXPECT_FALSE(ui.IsPopOpened(UIName::UIGlobalTip));
    EXPECT_FALSE(UIService::IsGlobalOpen());
}

}  // namespace
}  // namespace StoryTest
