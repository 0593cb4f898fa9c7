// The heroine's notebook with the sample's two pages (the notebooks of days four and five, which the
// end of day two's refining trial unlocks): which pages it shows and where it opens, paging, the
// first-time movie of a page and the notebook opened above a dialogue.

#include <memory>
#include <string>
#include <vector>

#include "data/saves/SaveService.h"
#include "data/saves/SystemSave.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "screens/DialogInfo.h"
#include "screens/notebook/UINoteBookGirl.h"
#include "story/tasks/StoryFixture.h"
#include "support/UIPointer.h"
#include "ui/UIService.h"
#include "ui/widgets/buttons/UIZephButton.h"

namespace StoryTest {
namespace {

// Opens the notebook through the UI service on a started game and checks its pages, arrows, movie
// and depth. Unlock and the current day have to be set before Open, since the panel chooses its
// pages and its first page as it opens. Being unlocked and having been read are recorded
// separately, and the second decides whether a page plays its movie. Movies are followed through
// the log, where MovieReads counts the loads of a page's file.
class UINoteBookGirlTest : public StoryFixture {
protected:
    UINoteBookGirlTest() {
        if (!booted) return;
        engine->Step();
        StartGame(EDay::第二天);
        ZephConfig::ActiveHandler(false);
    }
    // The flag is static and outlives the fixture, so a test that ends in the middle of a movie
    // would otherwise leave it set for the next one.
    ~UINoteBookGirlTest() override { ZephConfig::IsNoteBookMovieRun = false; }

    static void Unlock(std::initializer_list<ENoteBookDay> days, bool read) {
        for (ENoteBookDay day : days) {
            Saves().AddNoteBookDay(day);
            if (read) Saves().SystemSave().AddNoteBookReaded(day);
        }
    }
    // Exactly one notebook may be in the world, so a test that opens it again must close the first
    // and step until it is gone.
    UINoteBookGirl& Open() {
        UIService::Instance().OpenUI(UIName::UINoteBookGirl);
        engine->Step();
        const auto panels = engine->GetWorld().FindObjectsOfType<UINoteBookGirl>();
        if (panels.size() != 1) throw std::runtime_error("no single notebook");
        return *panels.front();
    }
    static Engine::SceneObject& Page(UINoteBookGirl& book, const std::string& name) {
        return book.GetTransform().Find("content/" + name)->GetSceneObject();
    }
    static std::string Text(Engine::SceneObject& page, const char* child) {
        return page.GetTransform().Find(child)->GetSceneObject().GetComponent<Engine::UILabel>()->Text();
    }
    // Clicks with the pointer at the button's place, unlike a direct call to its handler, so the
    // button must be on screen and past its fade-in.
    void Click(UIZephButton& button) {
        EngineTest::ClickOn(*engine, button.GetTransform());
        engine->Step(2);
    }
    // The text has to equal the logged message to the letter, full-width colon included, because
    // the count is a plain match.
    int MovieReads(const std::string& day) const {
        return Count("读取演出文件：Movies/手帐/n-" + day + ".gmov");
    }
};

// The label is compared only when there is more than one page, as the counter is hidden otherwise;
// the cases with fewer leave it empty.
struct DaysCase {
    const char* name;
    std::vector<ENoteBookDay> unlocked;
    EDay today;
    int pages;
    const char* shown;  // the page it opens on; none for an empty notebook
    const char* label;
};

class UINoteBookGirlDaysTest : public UINoteBookGirlTest, public ::testing::WithParamInterface<DaysCase> {};

TEST_P(UINoteBookGirlDaysTest, TheUnlockedPagesShowWithTheTodaysPageFirst) {
    const DaysCase& c = GetParam();
    // Unlock takes an initializer_list, which cannot be made from a vector, so the days go in one
    // at a time.
    for (ENoteBookDay day : c.unlocked) Unlock({day}, true);
    // Replaces the day the fixture started the game on; it must come before Open, which picks the
    // page by it.
    Saves().CurrentDay(c.today);
    UINoteBookGirl& book = Open();
    EXPECT_EQ(book.noteCount, c.pages);
    EXPECT_EQ(book.page->GetSceneObject().ActiveSelf(), c.pages > 1);
    EXPECT_EQ(book.btnLeft->GetSceneObject().ActiveSelf(), c.pages > 1);
    EXPECT_EQ(book.btnRight->GetSceneObject().ActiveSelf(), c.pages > 1);
    if (c.pages > 1) {
        EXPECT_EQ(book.page->Text(), c.label);
    }
    // Both pages are checked, so a wrong extra page fails too. A null shown ends the condition
    // before a string is made from it and expects both pages hidden.
    for (const char* name : {"第四天手帐", "第五天手帐"})
        EXPECT_EQ(Page(book, name).ActiveSelf(), c.shown && std::string(c.shown) == name) << name;
    // Opening alone earns the achievement, even with no page unlocked.
    EXPECT_TRUE(Saves().SystemSave().CheckAchievementOpen(UINoteBookGirl::kNoteBookAchievement));
    EXPECT_EQ(MovieReads("第四天手帐") + MovieReads("第五天手帐"), 0) << "every page was read before";
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// On day four the notebook opens at that day's page, "1 / 2"; on day two, which has no page, it
// opens at the last, "2 / 2". D10 is unlocked but the panel has no page for it, so it is left out
// and the count stays 1. The case names become test names and may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, UINoteBookGirlDaysTest,
    ::testing::Values(
        DaysCase{"NoneUnlocked", {}, EDay::第二天, 0, nullptr, ""},
        DaysCase{"OnePage", {ENoteBookDay::D4}, EDay::第二天, 1, "第四天手帐", ""},
        DaysCase{"OnItsDay", {ENoteBookDay::D4, ENoteBookDay::D5}, EDay::第四天, 2, "第四天手帐", "1 / 2"},
        DaysCase{"OnADayWithoutANotebook",
                 {ENoteBookDay::D4, ENoteBookDay::D5},
                 EDay::第二天,
                 2,
                 "第五天手帐",
                 "2 / 2"},
        DaysCase{
            "APageThePanelLacks", {ENoteBookDay::D4, ENoteBookDay::D10}, EDay::第二天, 1, "第四天手帐", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UINoteBookGirlTest, ThePagesTellTheDaysInTheirLanguageAndPageWithTheArrows) {
    Unlock({ENoteBookDay::D4, ENoteBookDay::D5}, true);
    Saves().CurrentDay(EDay::第四天);
    UINoteBookGirl& book = Open();
    engine->Step(20);  // past the fade-in
    Engine::SceneObject& four = Page(book, "第四天手帐");
    EXPECT_EQ(Text(four, "title"), "第四天");
    EXPECT_EQ(Text(four, "text"), "墨墨不见了。\n候车棚里有人在放歌，是一台旧随身听。");
    EXPECT_FALSE(book.btnLeft->activeFlag) << "nothing before the first page";

    // The left arrow is still shown on the first page but inactive, so this click must leave the
    // index at 0.
    Click(*book.btnLeft);
    EXPECT_EQ(book.currentNoteIndex, 0);
    Click(*book.btnRight);
    EXPECT_EQ(book.currentNoteIndex, 1);
    EXPECT_EQ(book.page->Text(), "2 / 2");
    EXPECT_FALSE(four.ActiveSelf());
    Engine::SceneObject& five = Page(book, "第五天手帐");
    EXPECT_TRUE(five.ActiveSelf());
    EXPECT_EQ(Text(five, "title"), "第五天");
    EXPECT_TRUE(book.btnLeft->activeFlag);
    EXPECT_FALSE(book.btnRight->activeFlag);

    // The key is held for a few steps so that the panel sees it, and the 30 steps after its
    // release let the closing finish.
    engine->Platform().Script().PressKey(Engine::KeyCode::E);
    engine->Step(3);
    engine->Platform().Script().ReleaseKey(Engine::KeyCode::E);
    engine->Step(30);
    EXPECT_FALSE(UIService::IsNoteGirlOpen()) << "E closes it";
}

TEST_F(UINoteBookGirlTest, AnUnreadPagePlaysItsMovieOnceWhichShowsItAndItCountsAsRead) {
    Unlock({ENoteBookDay::D4}, false);
    // Cleared first, so that finding it set below proves that opening the unread page asked for
    // the system save to be written.
    Saves().saveSystemFlag = false;
    UINoteBookGirl& book = Open();
    Engine::SceneObject& four = Page(book, "第四天手帐");
    EXPECT_FALSE(four.ActiveSelf()) << "the movie shows it";
    EXPECT_TRUE(ZephConfig::IsNoteBookMovieRun);
    // The page counts as read as soon as its movie starts, while the page itself is still hidden.
    EXPECT_TRUE(Saves().SystemSave().CheckNoteBookDay(ENoteBookDay::D4));
    EXPECT_TRUE(Saves().saveSystemFlag);
    ASSERT_TRUE(engine->StepUntil([&] { return four.ActiveSelf(); }, 120));
    EXPECT_EQ(MovieReads("第四天手帐"), 1);
    engine->Step(5);
    EXPECT_FALSE(ZephConfig::IsNoteBookMovieRun);

    UIService::Instance().CloseUI(UIName::UINoteBookGirl);
    // Gives the closing panel time to leave the world, since Open throws if it finds two.
    engine->Step(30);
    UINoteBookGirl& again = Open();
    EXPECT_TRUE(Page(again, "第四天手帐").ActiveSelf()) << "read before: shown at once";
    // Still 1, counting from the start of the test: the second opening played nothing.
    EXPECT_EQ(MovieReads("第四天手帐"), 1);
}

TEST_F(UINoteBookGirlTest, AboveADialogueAnUnreadPageShowsAtOnceAndStaysUnread) {
    Unlock({ENoteBookDay::D5}, false);
    UIService::Instance().OpenUI(UIName::UIDialog, {DialogInfo(100001, false)});
    ASSERT_TRUE(UIService::IsDialogOpen());
    // Read before the notebook opens, as the base for the depth comparison.
    const int dialogDepth = UIService::Instance().GetUIBaseByName(UIName::UIDialog)->basePanel()->Depth();
    UINoteBookGirl& book = Open();
    EXPECT_GT(book.basePanel()->Depth(), dialogDepth + 150) << "it stands above the dialogue";
    EXPECT_TRUE(Page(book, "第五天手帐").ActiveSelf());
    // Shown above a dialogue the page neither plays its movie nor is marked as read.
    EXPECT_FALSE(Saves().SystemSave().CheckNoteBookDay(ENoteBookDay::D5));
    EXPECT_EQ(MovieReads("第五天手帐"), 0);
}

}  // namespace
}  // namespace StoryTest
