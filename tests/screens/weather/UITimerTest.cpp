// The countdown of a timed task: its time text, the unit text, and how it ends: at zero with the
// task achieved, or early on "CV_TIMER_STOP" for a wait that input may break off.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/loop/Game.h"
#include "core/startup/ZephEventType.h"
#include "screens/weather/UITimer.h"
#include "story/tasks/NormalTask.h"
#include "ui/PanelFixture.h"

namespace UITest {
namespace {

// The part after the point is a share of sixty: 12.5 gives 12:30 and 1.75 gives 1:45. The whole
// part passes through unpadded, so 7 stays 7:00, and an empty or blank fraction, as in "3." or "3.
// ", counts as zero.
TEST(UITimerText, ShowTimeReadsTheFractionAsHundredthsOfAMinute) {
    struct Row {
        std::string text, shown;
    };
    const std::vector<Row> rows{
        {"12.5", "12:30"}, {"7", "7:00"},       {"3.", "3:00"}, {"3. ", "3:00"},
        {"1.75", "1:45"},  {"0.00005", "0:00"},  // a tiny fraction is no exponent: never "-0"
    };
    for (const Row& row : rows)
        EXPECT_EQ(UITimer::ChangeDecimalTimeToShowTime(row.text), row.shown) << row.text;
}

// Follows a float through both steps of the countdown's text: 5.25 becomes 05.25, padded to two
// whole digits, then 05:15, since a quarter of sixty is 15. Values as small as 1e-7 must come out
// in plain digits, because the second step splits the text at its point and would misread an
// exponent.
TEST(UITimerText, TheCountdownFormHasTwoWholeDigitsAndNoExponent) {
    struct Row {
        float seconds;
        std::string text, shown;
    };
    const std::vector<Row> rows{
        {0, "00.00", "00:00"},          {12.5f, "12.50", "12:30"},     {5.25f, "05.25", "05:15"},
        {1e-7f, "00.0000001", "00:00"}, {0.0001f, "00.0001", "00:00"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(UITimer::DecimalText(row.seconds), row.text) << row.seconds;
        EXPECT_EQ(UITimer::ChangeDecimalTimeToShowTime(UITimer::DecimalText(row.seconds)), row.shown)
            << row.seconds;
    }
}

// Type 0 spells the time down to the second; type 1 drops the seconds once there are hours, yet
// keeps them for 61. 90061 is 86400 + 3600 + 60 + 1, one of each unit. Fractions are cut, not
// rounded (59.9 gives 59), and zero still yields a text.
TEST(UITimerText, SecondsInUnitWords) {
    struct Row {
        double t;
        int type;
        std::string text;
    };
    const std::vector<Row> rows{
        {3661, 0, "1hour1minute1second"},
        {3661, 1, "1hour1minute"},
        {90061, 0, "1day1hour1minute1second"},
        {90061, 1, "1day1hour1minute"},
        {61, 1, "1minute1second"},
        {59.9, 0, "59second"},
        {0, 1, "0second"},
    };
    for (const Row& row : rows) EXPECT_EQ(UITimer::parseTimeSeconds(row.t, row.type), row.text) << row.t;
}

class UITimerTest : public PanelFixture {
protected:
    UITimer& OpenTimer(float seconds, WaitTimeType type) {
        auto wait = std::make_shared<JustWaitTime>();
        wait->delaytime = seconds;
        wait->waitTimeType = type;
        auto task = std::make_shared<NormalTask>();
        task->tname = "等车";
        auto* timer =
            dynamic_cast<UITimer*>(Service().OpenUI(UIName::UITimer, {wait, std::shared_ptr<Task>(task)}));
        // Throws because gtest's fatal assertions can't be used in a function that returns a
        // value.
        if (!timer) throw std::runtime_error("no timer panel");
        return *timer;
    }
    // Reads the outcome from the log, so a line left by an earlier timer would count as well.
    bool Achieved() const { return LoggedContaining("调用 等车. Achieve()"); }
};

TEST_F(UITimerTest, StopBreaksOffOnlyAWaitThatInputInterrupts) {
    struct Row {
        WaitTimeType type;
        bool closedByStop;
    };
    for (const Row& row : {Row{WaitTimeType::有操作就打断, true}, Row{WaitTimeType::不受操作影响, false}}) {
        SCOPED_TRACE(static_cast<int>(row.type));
        // Both rows share one log; without clearing it, an achievement logged in one row would be
        // seen in the next.
        log.clear();
        OpenTimer(1, row.type);
        EXPECT_TRUE(LoggedContaining("Set  /  alltime=1"));
        // Six frames are about 0.1 s of the 1 s wait, so the stop arrives while the countdown is
        // still running.
        engine->Step(6);
        Kestrel::Game::Notify(ZephEventType::CV_TIMER_STOP);
        engine->Step();
        EXPECT_EQ(Service().IsOpened(UIName::UITimer), !row.closedByStop);
        // Holds for both rows: a wait broken off closes without achieving, and the other has not
        // reached zero yet.
        EXPECT_FALSE(Achieved());
        // With the seven frames before, this makes 67, about 1.1 s, enough for the uninterrupted
        // wait to run out and close its panel.
        engine->Step(60);
        EXPECT_FALSE(Service().IsOpened(UIName::UITimer));
        EXPECT_EQ(Achieved(), !row.closedByStop) << "a wait run to zero achieves its task";
    }
}

TEST_F(UITimerTest, AZeroWaitNeverAchievesItsTaskAndTheLabelsFollowDebugMode) {
    UITimer& timer = OpenTimer(0, WaitTimeType::有操作就打断);
    // Two seconds pass without the panel closing: a wait of zero doesn't count as one that has run
    // out, and here only the stop event ends it.
    engine->Step(120);
    EXPECT_TRUE(Service().IsOpened(UIName::UITimer));
    EXPECT_FALSE(Achieved());
    EXPECT_EQ(timer.label->Text(), "等车");
    EXPECT_FALSE(timer.label->GetSceneObject().ActiveSelf()) << "shown in debug mode only";
    ZephConfig::showDebug = true;
    engine->Step();
    EXPECT_TRUE(timer.timer->GetSceneObject().ActiveSelf());
    // The flag is global, so it is put back before the test ends.
    ZephConfig::showDebug = false;
    Kestrel::Game::Notify(ZephEventType::CV_TIMER_STOP);
    engine->Step();
    EXPECT_FALSE(Service().IsOpened(UIName::UITimer));
}

TEST_F(UITimerTest, TheCountdownShowsMinutesAndSecondsOfTheTimeLeft) {
    UITimer& timer = OpenTimer(12.5f, WaitTimeType::不受操作影响);
    ZephConfig::showDebug = true;
    // Thirty steps of 0.1 s take 3 s off 12.5 and leave 9.5.
    engine->Step(30, 0.1f);
    ZephConfig::showDebug = false;
    EXPECT_NEAR(timer.waitTime, 9.5f, 1e-3);
    // Summed float steps land only near 9.5, so just the part before the colon is compared.
    EXPECT_EQ(timer.timer->Text().substr(0, 3), "09:");
}

}  // namespace
}  // namespace UITest
