/*
 * Gathers what the played-through tests share: run names, lookups in the log and the save slots,
 * the checked good ending, and the comparison of repeated runs. The first run's log is kept in
 * static storage, because each test gets a new fixture; runs are therefore compared only within
 * one process.
 */
#include "story/e2e/PlayFixture.h"

#include <map>

#include "data/saves/ManualSave.h"
#include "data/saves/SaveFiles.h"

namespace StoryTest {

namespace {

constexpr int32_t kGoodEnding = 1;
constexpr int32_t kEndingAchievement = 11;
constexpr int32_t kEndingPicture = 5;
constexpr uint32_t kShopkeeperForgives = 9;

// The log of each play's first run, by test and input kind, for its later runs to match.
std::vector<std::string>& FirstRunLog(const std::string& play) {
    static std::map<std::string, std::vector<std::string>> lines;
    // Indexing creates an empty entry for an unknown play, which the caller reads as no run
    // recorded yet.
    return lines[play];
}

}  // namespace

// Joins input kind and run number, so run 2 of a kind ends in 2 and each parameter pair keeps its
// own test name.
std::string RunName(const ::testing::TestParamInfo<PlayRun>& info) {
    return StoryPlay::NameOf(std::get<0>(info.param)) + std::to_string(std::get<1>(info.param));
}

std::vector<std::string> PlayFixture::Lines(std::string_view prefix) const {
    std::vector<std::string> lines;
    for (const auto& e : log)
        if (e.text.starts_with(prefix)) lines.push_back(e.text.substr(prefix.size()));
    return lines;
}

bool PlayFixture::Opened(int32_t node) {
    return Saves().SystemSave().CheckPlotOpened(node);
}

std::shared_ptr<SaveData> PlayFixture::Slot(int32_t node) {
    // The file is read anew on each call, so a slot shows up only once its save has been written;
    // a file that cannot be imported and a missing slot both need a null check by the caller.
    const auto slots = SaveFiles::ImportSaveData<ManualSave>(SaveFiles::GetSaveFileName(SaveFiles::kManual));
    return slots ? slots->GetSave(node) : nullptr;
}

void PlayFixture::PlayTheGoodEnding(StoryPlay::DayThreePlay& play) {
    // A failed ASSERT returns from this function only, so the calling test runs on after it.
    ASSERT_EQ(play.TellTheTruth(), "");
    EXPECT_TRUE(Saves().CheckRecordAcquired(kShopkeeperForgives)) << "the shopkeeper's new record";
    EXPECT_EQ(Count("游戏标记存档-第三天/13"), 1);
    ASSERT_EQ(play.GoHome(), "");
    EXPECT_EQ(MapMgr::lastMapId, EGameMap::主街道);
    ASSERT_EQ(play.ReachTheLastPicture(), "");
    EXPECT_EQ(Saves().SystemSave().outCome, kGoodEnding);
    EXPECT_TRUE(Saves().SystemSave().IllustrationSet.Contains(kEndingPicture)) << "the gallery fills up";
    ASSERT_EQ(play.CloseTheStory(), "");
    EXPECT_TRUE(StoryPlay::StoryPlayer::InScene("MainScene")) << "the good ending goes back to the title";
    EXPECT_TRUE(Saves().SystemSave().CheckAchievementOpen(kEndingAchievement));
    EXPECT_TRUE(Opened(14));
    EXPECT_EQ(Count("游戏标记存档-第三天/14"), 1);
}

std::vector<std::string> PlayFixture::Comparable() const {
    const std::string folder = engine.persistent.Path().string();
    std::vector<std::string> lines;
    for (const auto& e : log) {
        std::string text = e.text;
        // Each run has its own persistent folder, so its path is replaced wherever it occurs;
        // otherwise equal runs would differ.
        for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder))
            text.replace(at, folder.size(), "<persistent>");
        // The log type goes in front, so the same text logged at another level counts as a
        // difference.
        lines.push_back(std::to_string(static_cast<int>(e.type)) + " " + text);
    }
    return lines;
}

void PlayFixture::ExpectTheSameLogAsTheFirstRun(StoryPlay::InputKind kind) const {
    // The test's name without its run's number, so every run of a play shares the entry.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // For a name such as Test/Keyboard2 the key keeps Test and adds the kind, so runs 1 and 2 meet
    // in one entry while other kinds stay apart.
    std::vector<std::string>& firstRun = FirstRunLog(test.substr(0, test.find('/')) + StoryPlay::NameOf(kind));
    if (firstRun.empty())
        firstRun = Comparable();
    else
        EXPECT_EQ(Comparable(), firstRun) << "a fresh folder plays the same story the same way";
}

}  // namespace StoryTest
