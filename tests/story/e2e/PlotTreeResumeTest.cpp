// Day one played to its saved nodes, the game quit and started again over the same persistent folder:
// the title's continue opens the plot tree, and each node loaded from it puts the game back as it stood
// when that node was saved (map, day, tasks, topics, the player's place), one node, then a later one,
// then an earlier one. The tree's own guide meets the player over it the first time, and is clicked away.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "data/saves/SaveFiles.h"
#include "screens/ScreenEnums.h"
#include "screens/guide/UIGuide.h"
#include "screens/plot/UIPlotTree.h"
#include "story/e2e/DayThreePlay.h"
#include "story/e2e/FirstDayPlay.h"
#include "story/tasks/StoryFixture.h"
#include "support/Quiet.h"
#include "support/UIPointer.h"
#include "ui/focus/UIInteractivePlot.h"
#include "ui/widgets/adapters/AdapterTip.h"
#include "world/characters/RoleCharacter.h"

namespace StoryTest {
namespace {

using StoryPlay::FirstDayPlay;

// The game as the player finds it. Topics are the player's own, kept by the system save, not per node.
struct Stand {
    EGameMap map = EGameMap::None;
    EDay day = EDay::None;
    std::set<int32_t> tasks;
    Engine::Vector3 player;
};

Stand Now() {
    Stand now;
    now.map = MapMgr::nowMapId;
    now.day = SaveService::Instance().CurrentDay();
    if (const TrackMgr* tracker = GameFacade::GetTrackMgr())
        tracker->GetAllTaskId().ForEach([&](int32_t id) { now.tasks.insert(id); });
    if (const MapMgr* maps = GameFacade::GetMapMgr())
        if (const RoleCharacter* player = maps->GetNowPlayer())
            now.player = player->GetTransform().Position();
    return now;
}

class PlotTreeResumeTest : public StoryFixture {
protected:
    PlotTreeResumeTest() : StoryFixture(ERunningMode::None, StoryBoot::Whole) {
        // Each node's save is logged as it is written: the game's stand at that moment is what loading
        // the node must give back.
        engine->GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) {
            const std::string prefix = "游戏标记存档-第一天/";
            if (e.text.starts_with(prefix)) saved[std::stoul(e.text.substr(prefix.size()))] = Now();
        });
    }

    // Quits the game and starts it again on the same persistent folder, up to its title.
    std::string Restart() {
        PlayerEventListener::Clear();
        PlayerEventListener::ClearEvent();
        ZephConfig::loadedUI = ZephConfig::loadedFlip = ZephConfig::loadedSave = false;
        MapMgr::MapIsValid = false;
        MapMgr::nowMapId = MapMgr::lastMapId = EGameMap::None;
        engine.engine.reset();
        Reset();
        Engine::RuntimeOptions options = EngineTest::Quiet();
        options.paths.persistentData = engine.persistent.Path().string();
        options.paths.applicationData = EngineTest::GameEngine::SamplePackage();
        engine.engine = std::make_unique<Engine::HeadlessEngine>(1.0f / 60.0f, options);
        engine->GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) { log.push_back(e); });
        CreateBootObjects(engine->GetWorld());
        return FirstDayPlay(*engine).ToTitle();
    }

    void Tap(Engine::KeyCode key) {
        engine->Platform().Script().PressKey(key);
        engine->Step();
        engine->Platform().Script().ReleaseKey(key);
        engine->Step();
    }

    UIPlotTree* Tree() {
        auto* tree = dynamic_cast<UIPlotTree*>(UIService::Instance().GetUIBaseByName(UIName::UIPlotTree));
        // The tree is built when the opening fade ends.
        return tree && !tree->treeInteractiveDic.empty() ? tree : nullptr;
    }

    // Steers to the node on the open tree, confirms it, answers the question and waits for its map.
    std::string Load(uint32_t node, EGameMap map) {
        if (std::string missed = StoryPlay::DayThreePlay(*engine).LoadTheNode(node); !missed.empty())
            return missed;
        return MapMgr::nowMapId == map ? "" : "the map of node " + std::to_string(node);
    }

    void ExpectAsSaved(uint32_t node) {
        SCOPED_TRACE("node " + std::to_string(node));
        const auto found = saved.find(node);
        ASSERT_NE(found, saved.end());
        const Stand& then = found->second;
        const Stand now = Now();
        EXPECT_EQ(now.map, then.map);
        EXPECT_EQ(now.day, then.day);
        EXPECT_EQ(now.tasks, then.tasks);
        // Loading takes none away (the HUD coming up may give its own).
        const std::set<uint32_t> topics = Topics();
        EXPECT_TRUE(std::includes(topics.begin(), topics.end(), topicsAtQuit.begin(), topicsAtQuit.end()));
        EXPECT_NEAR(now.player.x, then.player.x, 0.01f);
        EXPECT_NEAR(now.player.y, then.player.y, 0.01f);
        EXPECT_EQ(SaveService::Instance().NewestPlot(), static_cast<int32_t>(node));
        // The story goes on from there to the tasks the first play came to once that node's movies ended.
        ASSERT_FALSE(settled[node].empty());
        ASSERT_EQ(FirstDayPlay(*engine).PlayMovies(), "");
        engine->StepUntil([&] { return Now().tasks == settled[node]; }, 600);
        EXPECT_EQ(Now().tasks, settled[node]);
    }

    static std::set<uint32_t> Topics() {
        const auto& list = SaveService::SystemSave().TopicIdList;
        return {list.begin(), list.end()};
    }

    std::map<uint32_t, Stand> saved;
    std::map<uint32_t, std::set<int32_t>> settled;
    std::set<uint32_t> topicsAtQuit;
};

TEST_F(PlotTreeResumeTest, NodesSavedOnDayOneLoadAfterARestartAsTheyWereSaved) {
    FirstDayPlay play(*engine);
    ASSERT_EQ(play.ToTitle(), "");
    ASSERT_EQ(play.NewGame(), "");
    // Node 1 is saved in the opening, 2 after the question, 4 at the lamp and 3 at the note on the home's
    // door.
    ASSERT_EQ(play.Opening(), "");
    settled[1] = Now().tasks;
    ASSERT_EQ(play.LookAtTheWindow(), "");
    ASSERT_EQ(play.AnswerWhoWasInTheShop(), "");
    settled[2] = Now().tasks;
    ASSERT_EQ(play.GoHome(), "");
    ASSERT_EQ(play.ReadTheNote(), "");
    settled[3] = Now().tasks;
    engine->Step(10);  // the last slot's file is written
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[2].map, EGameMap::主街道);
    EXPECT_EQ(saved[3].map, EGameMap::家);
    topicsAtQuit = Topics();
    EXPECT_FALSE(topicsAtQuit.empty()) << "the note on the door gives a topic";

    ASSERT_EQ(Restart(), "");
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(SaveFiles::SaveFolder()) /
                                        SaveFiles::GetSaveFileName(SaveFiles::kManual)));
    // The title's focus starts on its new game; continue stands under it.
    engine->Step(31);
    Tap(Engine::KeyCode::S);
    engine->Step(31);
    Tap(Engine::KeyCode::Return);
    ASSERT_TRUE(engine->StepUntil([&] { return Tree() != nullptr; }, 120)) << "continue opens the plot tree";
    // A player new to the tree meets its guide over it first, and clicks it away.
    UIGuide* guide = StoryPlay::Guide();
    ASSERT_TRUE(guide) << "the tree's guide opens over it";
    EXPECT_EQ(guide->eGameGuide, EGameGuide::剧情树提示);
    engine->Step(20);
    EngineTest::ClickOn(*engine, *guide->adapterTip->GetTransform().Find(UIGuide::kBackHint));
    engine->Step();
    ASSERT_FALSE(StoryPlay::Guide());
    for (const uint32_t id : {1u, 2u, 3u}) EXPECT_TRUE(Tree()->treeInteractiveDic.at(id)->usable()) << id;

    EXPECT_EQ(Topics(), topicsAtQuit) << "the topics outlive the restart";
    ASSERT_EQ(Load(2, EGameMap::主街道), "");
    ExpectAsSaved(2);

    // A later node, from the tree the game's own key opens.
    UIService::Instance().OpenUI(UIName::UIPlotTree);
    ASSERT_EQ(Load(3, EGameMap::家), "");
    ExpectAsSaved(3);

    // And an earlier one: the street before the bookshop's window.
    UIService::Instance().OpenUI(UIName::UIPlotTree);
    ASSERT_EQ(Load(1, EGameMap::主街道), "");
    ExpectAsSaved(1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace StoryTest
