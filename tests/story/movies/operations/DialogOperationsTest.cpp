// The dialogue steps of movies on a started game: the portrait line and its screen, subtitles and screen
// texts, and what a step does whose line, role or screen is missing.

#include <gtest/gtest.h>

#include <memory>

#include "story/movies/DialogueMgr.h"
#include "story/movies/EventNeed.h"
#include "story/movies/operations/DialogOperation.h"
#include "story/tasks/StoryFixture.h"
#include "ui/UIService.h"

namespace StoryTest {
namespace {

constexpr float kFrame = 0.125f;
constexpr int32_t kLine = 100001;    // a row of the sample dialogue table
constexpr int32_t kNoLine = 999999;  // a row it lacks

std::shared_ptr<DialogOperation> Line(EDialogOperation kind, int32_t dialogId) {
    auto op = std::make_shared<DialogOperation>();
    op->type = MyEventType::对话;
    op->eDialogOperation = kind;
    op->dialogId = dialogId;
    op->bools.Set(BaseEvent::kMainLine, true);
    return op;
}

class DialogOperationsTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        StartGame();
    }
    // Frames of 1/8 s until the movie of the steps has ended, or -1.
    int FramesToEnd(std::vector<std::shared_ptr<BaseEvent>> steps,
                    const std::function<void(int)>& each = {}) {
        auto ended = std::make_shared<bool>(false);
        auto rn = std::make_shared<RunNeed>();
        rn->events = std::move(steps);
        rn->action = [ended] { *ended = true; };
        if (!GameFacade::GetEventMgr()->Play(rn, true)) return -1;
        for (int frame = 0; frame <= 200; ++frame) {
            if (*ended) return frame;
            if (each) each(frame);
            engine->Step(1, kFrame);
        }
        return -1;
    }
};

struct MissingCase {
    const char* name;
    EDialogOperation kind;
};

class MissingLineTest : public DialogOperationsTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingLineTest, AMainLineTextWithoutItsRowHoldsOnlyItsRunTime) {
    auto text = Line(GetParam().kind, kNoLine);
    text->RunTime = 0.5f;
    text->MinTime = 10;
    // The hold ends on the first frame past 0.5 s; waiting for a text screen would never end.
    EXPECT_EQ(FramesToEnd({text}), 5);
    EXPECT_TRUE(text->noTextShown);
    EXPECT_EQ(Count("DialogueMgr: no dialogue row 999999, nothing shown"), 1);
    EXPECT_EQ(Count("OpenUI:UIText"), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MissingLineTest,
                         ::testing::Values(MissingCase{"Subtitle", EDialogOperation::字幕},
                                           MissingCase{"ScreenText", EDialogOperation::屏幕文字}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogOperationsTest, APortraitLineHoldsTheMovieUntilItsScreenCloses) {
    auto line = Line(EDialogOperation::肖像对话, kLine);
    GameFacade* hub = GameFacade::Get();
    const int frames = FramesToEnd({line}, [&](int frame) {
        // What the dialogue screen does when the player closes it.
        if (frame == 40) {
            UIService::Instance().CloseUI(UIName::UIDialog);
            hub->CallStopRoutine();
        }
    });
    EXPECT_EQ(frames, 41);
    EXPECT_EQ(Count("OpenUI:UIDialog"), 1);
}

TEST_F(DialogOperationsTest, ASubtitleHoldsItsExtraTimeAndTwoSecondsAsAParallelStep) {
    auto subtitle = Line(EDialogOperation::字幕, kLine);
    subtitle->AdditionalTime = 1;
    ZephConfig::uiTextPos = {1, 2, 3};
    GameFacade::GetEventMgr()->DialogEvt(*subtitle, *std::make_shared<RunNeed>());
    EXPECT_FLOAT_EQ(subtitle->RunTime, 3);
    EXPECT_EQ(Count("OpenUI:UIText"), 1);
    EXPECT_EQ(ZephConfig::uiTextPos, Engine::Vector3::Zero()) << "the next text takes its own offset";
    EXPECT_EQ(subtitle->SetRunTime(1.5f), "语音时长1.5秒，总时长2.5秒");
}

TEST_F(DialogOperationsTest, ClosingScreenTextClosesTheTextScreensWithoutWaiting) {
    auto close = Line(EDialogOperation::屏幕文字, kLine);
    close->onOff = EOnOff::关闭;
    ZephConfig::uiTextPos = {1, 2, 3};
    EXPECT_EQ(FramesToEnd({close}), 0);
    EXPECT_EQ(ZephConfig::uiTextPos, Engine::Vector3::Zero());
    EXPECT_EQ(Count("OpenUI:UIText"), 0);
}

TEST_F(DialogOperationsTest, BubblesAndEmotesOfRolesNotOnTheMapShowNothing) {
    auto bubble = Line(EDialogOperation::头顶对话, kLine);
    auto emote = Line(EDialogOperation::小表情, 0);
    emote->characterId = 1;
    EXPECT_EQ(FramesToEnd({bubble, emote}), 0) << "neither waits for the player";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace StoryTest
