// The movie runner played headless on the stepped clock: holds, waits for the player, parallel steps,
// inserted movies and the refusals of Play.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "core/startup/ZephConfigFixture.h"
#include "data/tables/ConfigDataManager.h"
#include "data/tables/TableRecords.h"
#include "data/tables/TableService.h"
#include "engine/nrbf/Writer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "story/GameFacade.h"
#include "story/movies/EventData.h"
#include "story/movies/EventMgr.h"
#include "story/movies/EventNeed.h"
#include "story/movies/MovieFile.h"
#include "story/movies/operations/CameraOperation.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/CountOperation.h"
#include "story/movies/operations/DialogOperation.h"
#include "story/movies/operations/SceneOperation.h"
#include "story/movies/operations/SystemOperation.h"
#include "story/tasks/TrackMgr.h"

namespace StoryTest {
namespace {

using namespace Zeph;

// A step of a family whose executor does nothing yet, so only the runner's timing shows.
std::shared_ptr<BaseEvent> Step(float delay, float runTime, bool mainLine = true) {
    // Delay is the wait before the step and runTime the hold after it. With mainLine false the
    // movie does not wait for the step, which then runs alongside.
    auto step = std::make_shared<CountOperation>();
    step->type = MyEventType::计数;
    step->Delay = delay;
    step->RunTime = runTime;
    step->bools.Set(BaseEvent::kMainLine, mainLine);
    return step;
}

// A line the runner holds until CallStopRoutine is called, and for no less than minTime. RunTime
// keeps its default, so the wait comes from the kind of dialog and not from a fixed hold.
std::shared_ptr<BaseEvent> PlayerLine(float minTime) {
    auto line = std::make_shared<DialogOperation>();
    line->type = MyEventType::对话;
    line->eDialogOperation = EDialogOperation::肖像对话;
    line->MinTime = minTime;
    line->bools.Set(BaseEvent::kMainLine, true);
    return line;
}

// Frames of 1/8 s: exact in binary, so held times add up without rounding.
constexpr float kFrame = 0.125f;

// Puts a GameFacade into the stepped world so that the static GetEventMgr has a runner to return,
// then lets tests start movies and count frames until something happens.
class MovieRunnerTest : public CoreTest::ConfigTest {
protected:
    MovieRunnerTest() {
        // The frame length is given once here. Later Step calls pass none, and the frame counts in
        // these tests rely on each of those frames lasting 1/8 s.
        engine.Step(1, kFrame);
        hub = &engine.GetWorld().CreateObject("GameFacade").AddComponent<GameFacade>();
    }
    // These settings are static and outlive the fixture. A time scale left at 0, for example,
    // would freeze the next test in the same process.
    ~MovieRunnerTest() override {
        ZephConfig::runningMode = ERunningMode::None;
        ZephConfig::IsDialogMovieRun = false;
        Engine::Time::SetTimeScale(1);
        Kestrel::ConfigDataManager::ResetForTest();
        TableService::ResetForTest();
    }

    // Plays the steps; the returned flag turns true when the movie's end action runs.
    std::shared_ptr<bool> Play(std::vector<std::shared_ptr<BaseEvent>> steps, bool allowRepeat = true) {
        // The flag is shared with the end action because that action may run many frames after
        // Play has returned.
        auto ended = std::make_shared<bool>(false);
        auto rn = std::make_shared<RunNeed>();
        rn->events = std::move(steps);
        rn->action = [ended] { *ended = true; };
        played = GameFacade::GetEventMgr()->Play(rn, allowRepeat);
        // Keeps the request so tests can look at its index and its step list, which the runner
        // changes when it inserts a movie.
        last = rn;
        return ended;
    }
    // Frames until the flag holds (0: already), or -1.
    int FramesUntil(const std::function<bool()>& done, int limit = 200) {
        // The condition is checked before the frame is stepped, so the result is the number of
        // frames taken: a flag set during the third step gives 3. The default limit of 200 frames
        // is 25 s at 1/8 s each.
        for (int frame = 0; frame <= limit; ++frame) {
            if (done()) return frame;
            engine.Step();
        }
        return -1;
    }
    // A movie file in the package, found through the data-file table as the game finds movies.
    void StoreMovie(const std::string& name, std::vector<std::shared_ptr<BaseEvent>> steps) {
        EventData movie;
        movie.events.assign(steps.begin(), steps.end());
        const std::string path = "Movies/test/" + name + ".gmov";
        WriteAsset("DataAsset/" + path, Engine::Nrbf::WriteObject(movie).value());
        auto row = std::make_shared<DataFileTable>();
        row->id = static_cast<uint32_t>(dataFiles.size() + 1);
        row->chName = name + ".gmov";
        row->filePath = path;
        dataFiles.push_back(row);
        // The tables are emptied before the rows are added, as a reset afterwards would drop them.
        // The whole list is added again, so movies stored earlier in the test stay listed.
        Kestrel::ConfigDataManager::ResetForTest();
        TableService::ResetForTest();
        // A failed ASSERT leaves just this helper; the calling test carries on with the failure
        // recorded.
        ASSERT_TRUE(Kestrel::ConfigDataManager::addConfigData(DataFileTable::StaticClass(), dataFiles));
    }

    // Borrowed: the component belongs to the engine's world and must not be deleted here.
    GameFacade* hub = nullptr;
    bool played = false;
    std::shared_ptr<RunNeed> last;
    Kestrel::ConfigDataManager::Records dataFiles;
};

TEST_F(MovieRunnerTest, StepsWithoutTimeFollowInTheSameFrameAndHoldsCountGameTime) {
    // A delay ends when its time is reached, a hold only when it is passed. The 0.25 s delay takes
    // two frames; four frames of the hold land exactly on 0.5 s, so a fifth is needed.
    auto ended = Play({Step(0, 0), Step(0, 0), Step(0.25f, 0), Step(0, 0.5f)});
    EXPECT_TRUE(played);
    EXPECT_EQ(last->index, 2) << "the two timeless steps ran within Play";
    EXPECT_TRUE(GameFacade::GetEventMgr()->IsRun());
    // 0.25 s of delay, then a hold until more than 0.5 s have passed: 2 + 5 frames of 1/8 s.
    EXPECT_EQ(FramesUntil([&] { return *ended; }), 7);
    EXPECT_FALSE(GameFacade::GetEventMgr()->IsRun());
}

// Closing the line and reaching the minimum time are both required, so the later of the two
// decides when the movie ends.
TEST_F(MovieRunnerTest, AWaitForThePlayerHoldsAtLeastItsMinimumTime) {
    struct Case {
        int closeAfterFrames;
        int endsAtFrame;
    };
    // MinTime 1.5 s = 12 frames. Closed early: held to the minimum; closed late: released next frame.
    for (const Case c : {Case{4, 12}, Case{24, 25}}) {
        SCOPED_TRACE(c.closeAfterFrames);
        auto ended = Play({PlayerLine(1.5f)});
        engine.Step(c.closeAfterFrames);
        EXPECT_FALSE(*ended);
        hub->CallStopRoutine();
        // Adds the frames already stepped, so both cases count from Play. Closing at frame 4
        // leaves 8 more, 12 in all; closing at frame 24 leaves 1, because the release takes effect
        // on the next frame and not inside the call.
        EXPECT_EQ(c.closeAfterFrames + FramesUntil([&] { return *ended; }), c.endsAtFrame);
    }
}

// The movie no longer counts as running while its parallel step is still pending, so that step is
// watched through the flag it clears. Its delay of 2 s takes 16 frames of 1/8 s.
TEST_F(MovieRunnerTest, AParallelStepRunsOnAfterItsMovieHasEnded) {
    ZephConfig::IsDialogMovieRun = true;  // a parallel step clears it once it is through
    auto ended = Play({Step(0, 0), Step(2.0f, 0, false)});
    EXPECT_TRUE(*ended) << "the movie ends within Play; its last step runs alongside";
    EXPECT_FALSE(GameFacade::GetEventMgr()->IsRun());
    EXPECT_EQ(FramesUntil([] { return !ZephConfig::IsDialogMovieRun; }), 16);
}

// The refused call returns false, adds nothing to the running list and never runs its end action,
// yet it sets needBroke back to false. A caller that set needBroke just before loses it even
// though no new movie starts.
TEST_F(MovieRunnerTest, PlayWithoutRepeatIsRefusedWhileAMovieRunsYetResetsItsSwitches) {
    Play({Step(0, 1.0f)});
    EventMgr& events = *GameFacade::GetEventMgr();
    events.needBroke = true;
    events.caculateSelected = false;
    auto second = Play({Step(0, 0)}, false);
    EXPECT_FALSE(played);
    EXPECT_FALSE(*second);
    EXPECT_EQ(events.runningList.size(), 1u);
    EXPECT_FALSE(events.needBroke);
    EXPECT_FALSE(events.caculateSelected);
}

// Two frames give 0.25 s, the 50 frames at scale 0 add nothing, and three more bring the total to
// 0.625 s, the first frame past the 0.5 s hold.
TEST_F(MovieRunnerTest, PausedGameTimePausesTheMovie) {
    auto ended = Play({Step(0, 0.5f)});
    engine.Step(2);
    Engine::Time::SetTimeScale(0);
    engine.Step(50);
    EXPECT_FALSE(*ended);
    Engine::Time::SetTimeScale(1);
    EXPECT_EQ(FramesUntil([&] { return *ended; }), 3);
}

TEST_F(MovieRunnerTest, TestOnlyStepsFollowTheRunningMode) {
    struct Case {
        ERunningMode mode;
        bool skipped;
    };
    // A skipped step loses its 1 s hold as well, so the movie ends within Play in the first two
    // modes. In the other two the step holds as usual.
    for (const Case c : {Case{ERunningMode::正常运行, true}, Case{ERunningMode::测试流程, true},
                         Case{ERunningMode::测试演出, false}, Case{ERunningMode::None, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ZephConfig::runningMode = c.mode;
        auto debugStep = Step(0, 1.0f);
        debugStep->debugMode = true;
        auto ended = Play({debugStep});
        EXPECT_EQ(*ended, c.skipped);
        // Runs the movie out before the next case changes the mode, so no case starts with an
        // earlier movie still playing.
        FramesUntil([&] { return *ended; });
    }
}

// The list of three steps is rebuilt before it plays: the first stays, the insert becomes the two
// steps of the inner movie, and the insert of a movie that cannot be found vanishes. That makes
// three again, but different ones.
TEST_F(MovieRunnerTest, AnInsertedMovieTakesThePlaceOfItsStepWithTheDelaysAdded) {
    StoreMovie("inner", {Step(0.5f, 0), Step(0, 0)});
    auto insert = std::make_shared<SystemOperation>();
    insert->type = MyEventType::系统;
    insert->eSystemOperation = ESystemOperation::插入演出;
    insert->moviePath = "inner";
    insert->Delay = 1.5f;
    auto emptyInsert = std::make_shared<SystemOperation>();
    emptyInsert->type = MyEventType::系统;
    emptyInsert->eSystemOperation = ESystemOperation::插入演出;
    emptyInsert->moviePath = "missing";
    auto ended = Play({Step(0, 1.0f), insert, emptyInsert});
    ASSERT_EQ(last->events.size(), 3u);
    // The insert's delay of 1.5 s is added to the 0.5 s of the first inner step, so the pause
    // before the inserted movie is not lost with the insert step.
    EXPECT_FLOAT_EQ(last->events[1]->Delay, 2.0f);
    EXPECT_EQ(last->events[1]->GetClassInfo().Name(), "Zeph.CountOperation");
    const auto lines = Lines(Engine::LogType::Log);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "插入系统演出-inner"), lines.end());
    // 1 s of hold, then 2 s of delay.
    EXPECT_EQ(FramesUntil([&] { return *ended; }), 8 + 1 + 16);
}

// A name missing from the table is not fatal: ImportEvent logs an error, falls back to the path
// built from the name and still returns the movie.
TEST_F(MovieRunnerTest, AMovieTheDataFileTableLacksIsReadFromItsFolder) {
    StoreMovie("listed", {Step(0, 0)});
    // Two steps here against one in the listed movie, so the count shows which file was read.
    EventData movie;
    movie.events.push_back(Step(0, 0));
    movie.events.push_back(Step(0, 0));
    WriteAsset("DataAsset/" + MovieFile::PathOf("0-回声"), Engine::Nrbf::WriteObject(movie).value());
    EXPECT_EQ(TrackMgr::ImportEvent("0-回声", true)->events.size(), 2u);
    const auto errors = Lines(Engine::LogType::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "TrackMgr: the data-file table has no movie 0-回声; reading Movies/开场/0-回声.gmov"),
              errors.end());
}

// ForceStop clears IsRun and the end action never follows. The ten frames afterwards go well past
// the 0.5 s hold, so the broken movie has had time to reach its next step.
TEST_F(MovieRunnerTest, ForceStopEndsMoviesBrokenAtTheirNextStep) {
    ZephConfig::IsDialogMovieRun = true;
    auto ended = Play({Step(0, 0.5f), Step(0, 0)});
    GameFacade::GetEventMgr()->ForceStop();
    EXPECT_FALSE(GameFacade::GetEventMgr()->IsRun());
    engine.Step(10);
    EXPECT_FALSE(*ended) << "a broken movie runs no end action";
    EXPECT_FALSE(ZephConfig::IsDialogMovieRun);
}

// A step whose class does not fit its type, or whose type is unknown, logs a warning and does
// nothing else, but its timing still counts: 0.25 s is reached at frame 2 and passed at frame 3.
TEST_F(MovieRunnerTest, StepsThatCannotRunAreSkippedWithoutStoppingTheMovie) {
    auto wrongClass = Step(0, 0.25f);
    wrongClass->type = MyEventType::相机;  // a count record under the camera family
    auto unknown = Step(0, 0);
    unknown->type = static_cast<MyEventType>(99);
    auto ended = Play({wrongClass, unknown, Step(0, 0)});
    EXPECT_EQ(FramesUntil([&] { return *ended; }), 3) << "the holds still apply";
    EXPECT_EQ(Lines(Engine::LogType::Warning).size(), 2u) << "each skipped step says why";
    auto empty = Play({});
    EXPECT_TRUE(*empty) << "an empty movie ends within Play";
}

// The step is made by a function, so each test builds its own when it runs instead of sharing one
// made while the tests are registered.
struct HoldCase {
    const char* name;
    std::function<std::shared_ptr<BaseEvent>()> make;
    float runTime;
    bool waits;
};

class FillRunningTest : public ::testing::TestWithParam<HoldCase> {};

// FillRunning works on an EventNeed alone, without engine or runner. It takes the step's own
// RunTime, adds an extra that depends on the kind, and marks the kinds that wait for the player.
TEST_P(FillRunningTest, AddsTheHoldOfItsKind) {
    EventNeed need;
    need.evtCur = GetParam().make();
    // Replaces whatever the factory left there, so each expected time less 1.0 is the extra for
    // that kind.
    need.evtCur->RunTime = 1.0f;
    need.FillRunning();
    EXPECT_FLOAT_EQ(need.runTime, GetParam().runTime);
    EXPECT_EQ(need.needWaiting, GetParam().waits);
}

// The type is set before the callback runs, so the callback has to fill in just the members its
// case is about.
template <class Op>
std::shared_ptr<Op> Make(MyEventType type, const std::function<void(Op&)>& set) {
    auto op = std::make_shared<Op>();
    op->type = type;
    set(*op);
    return op;
}

// The mask is captured by value because the factory is called long after Fade has returned.
std::function<std::shared_ptr<BaseEvent>()> Fade(int mask) {
    return [mask] {
        return Make<CameraOperation>(MyEventType::相机, [mask](CameraOperation& op) {
            op.eCameraOperation = ECameraOperation::屏幕遮罩;
            op.screenMask = static_cast<EScreenMask>(mask);
        });
    };
}

// The switch makes a difference for screen text: shown, it waits for the player; closed, it does
// not.
std::function<std::shared_ptr<BaseEvent>()> Dialog(EDialogOperation kind, EOnOff onOff = EOnOff::开启) {
    return [kind, onOff] {
        return Make<DialogOperation>(MyEventType::对话, [kind, onOff](DialogOperation& op) {
            op.eDialogOperation = kind;
            op.onOff = onOff;
        });
    };
}

// For a weather refresh, the animation flag alone moves the hold from 1.0 s to 7.0 s.
std::function<std::shared_ptr<BaseEvent>()> Scene(EMapOperation kind, bool animation) {
    return [kind, animation] {
        return Make<SceneOperation>(MyEventType::场景, [kind, animation](SceneOperation& op) {
            op.eMapOperation = kind;
            op.weatherAnimation = animation;
        });
    };
}

// Mask 7 adds 2 s, mask 1 adds 0.5 s, mask 3 adds 0.1 s and mask 2 nothing, so the extra does not
// grow with the number. Lines that wait for the player add no time and set needWaiting instead.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FillRunningTest,
    ::testing::Values(
        HoldCase{"FadeMask7", Fade(7), 3.0f, false}, HoldCase{"FadeMask3", Fade(3), 1.1f, false},
        HoldCase{"FadeMask1", Fade(1), 1.5f, false}, HoldCase{"FadeMask2", Fade(2), 1.0f, false},
        HoldCase{"PortraitLine", Dialog(EDialogOperation::肖像对话), 1.0f, true},
        HoldCase{"Subtitle", Dialog(EDialogOperation::字幕), 1.0f, true},
        HoldCase{"ScreenTextShown", Dialog(EDialogOperation::屏幕文字), 1.0f, true},
        HoldCase{"ScreenTextClosed", Dialog(EDialogOperation::屏幕文字, EOnOff::关闭), 1.0f, false},
        HoldCase{"Bubble", Dialog(EDialogOperation::头顶对话), 1.0f, false},
        HoldCase{"CreateCharacter",
                 [] {
                     return Make<CharacterOperation>(MyEventType::角色, [](CharacterOperation& op) {
                         op.eCharacterOperation = ECharacterOperation::创建角色;
                     });
                 },
                 1.1f, false},
        HoldCase{"WeatherWithAnimation", Scene(EMapOperation::场景天气刷新, true), 7.0f, false},
        HoldCase{"WeatherQuiet", Scene(EMapOperation::场景天气刷新, false), 1.0f, false},
        HoldCase{"ChangeMap", Scene(EMapOperation::创建场景, false), 1.15f, false},
        HoldCase{"Count", [] { return Step(0, 0); }, 1.0f, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace StoryTest
