// The plot tree on the sample package after day one: the reached nodes with their saves, the locked
// branch with its hint, the day summary; confirming a node asks, then loads its slot into a new game
// scene; a slot gone since the tree was built loads nothing and says so; a slot without a usable map
// snapshot plays on from the map its header names.

#include <gtest/gtest.h>

#include "core/scenes/SceneLoader.h"
#include "core/tasks/TimerService.h"
#include "data/resources/FlipService.h"
#include "data/saves/SaveService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "screens/plot/UIPlotTree.h"
#include "story/tasks/StoryFixture.h"
#include "ui/UIGlobalTip.h"
#include "ui/focus/UIInteractivePlot.h"

namespace StoryTest {
namespace {

class UIPlotTreeTest : public StoryFixture {
protected:
    UIPlotTreeTest() {
        if (!booted) return;
        SystemSave& save = SaveService::SystemSave();
        for (const uint32_t id : {1u, 2u, 3u}) save.plotOpenSet.Add(id);
        save.AddGuideOpened(4);
        save.NewestDay = 2;
        save.currentDay = EDay::第二天;
        for (const uint32_t id : {1u, 2u, 3u}) {
            auto slot = std::make_shared<SaveData>(EDay::第一天);
            slot->SetFixedId(id);
            slot->saveInfo->eGameMap = EGameMap::家;
            slot->taskIdSet.Add(200008);
            SaveService::ManualSave().SetSave(slot);
        }
    }
    UIPlotTree& OpenTree() {
        auto* tree = dynamic_cast<UIPlotTree*>(UIService::Instance().OpenUI(UIName::UIPlotTree));
        EXPECT_TRUE(tree);
        if (!tree) throw std::runtime_error("no plot tree");
        engine->Step(30);
        return *tree;
    }
    static UIInteractivePlot* Node(UIPlotTree& tree, uint32_t id) {
        const auto found = tree.treeInteractiveDic.find(id);
        return found == tree.treeInteractiveDic.end() ? nullptr : found->second.Get();
    }
    void Tap(Engine::KeyCode key) {
        engine->Platform().Script().PressKey(key);
        engine->Step();
        engine->Platform().Script().ReleaseKey(key);
        engine->Step();
    }
};

TEST_F(UIPlotTreeTest, TheTreeShowsReachedAndLockedNodesAndTheDaySummary) {
    UIPlotTree& tree = OpenTree();
    EXPECT_TRUE(TimerService::IsPause);
    for (const uint32_t id : {1u, 2u, 3u, 4u}) ASSERT_TRUE(Node(tree, id)) << id;
    EXPECT_FALSE(Node(tree, 5)) << "an unreached row of the newest day without a mark stays off the tree";
    EXPECT_EQ(tree.tabArr.size(), 1u);
    UIInteractivePlot& locked = *Node(tree, 4);
    EXPECT_FALSE(locked.usable());
    EXPECT_TRUE(locked.hasTip);
    EXPECT_EQ(locked.GetSceneObject().Name(), "4支线");
    EXPECT_TRUE(Node(tree, 3)->save);
    EXPECT_TRUE(Node(tree, 3)->GetTransform().Find("tag"));
    EXPECT_FALSE(locked.save);
    // The day column: the day node at +400, its first node 680 to the right, the next one a span below.
    EXPECT_EQ(Node(tree, 1)->GetTransform().LocalPosition(), (Engine::Vector3{0, 400, 0}));
    const Engine::Vector3 first = Node(tree, 2)->GetTransform().LocalPosition();
    EXPECT_EQ(first.x, 680);
    EXPECT_EQ(Node(tree, 3)->GetTransform().LocalPosition().y, first.y - 120);
    EXPECT_EQ(Node(tree, 1)->right.Get(), Node(tree, 2));
    EXPECT_EQ(Node(tree, 3)->up.Get(), Node(tree, 2));
    ASSERT_FALSE(Node(tree, 1)->reasoningText.empty()) << "day one's summary once day two is reached";
    EXPECT_NE(Node(tree, 1)->reasoningText.find("书店"), std::string::npos);
    EXPECT_TRUE(Node(tree, 1)->GetTransform().Find("reasoning")->GetSceneObject().ActiveSelf());
}

TEST_F(UIPlotTreeTest, ConfirmingASavedNodeAsksThenLoadsItsSlotIntoANewGameScene) {
    UIPlotTree& tree = OpenTree();
    tree.SetNowUIInteractive(Node(tree, 3), false);
    ASSERT_TRUE(Node(tree, 3)->allowClickAction);
    tree.LoadSave();
    engine->Step();
    ASSERT_TRUE(UIService::IsGlobalOpen());
    EXPECT_FALSE(tree.allowInteractive);
    Tap(Engine::KeyCode::Escape);
    EXPECT_FALSE(UIService::IsGlobalOpen());
    EXPECT_TRUE(tree.allowInteractive) << "cancelling leaves the tree usable";

    engine->Step(31);
    tree.LoadSave();
    engine->Step();
    Tap(Engine::KeyCode::Return);
    EXPECT_EQ(Count("装载存档: 3"), 1);
    ASSERT_TRUE(engine->StepUntil(
        [] { return SceneLoader::haveInstance() && !SceneLoader::Get().Changing() && MapMgr::MapIsValid; },
        900));
    EXPECT_EQ(SceneLoader::Get().CurrentScene->SceneName, "GameScene");
    EXPECT_EQ(SaveService::Instance().NewestPlot(), 3);
    EXPECT_FALSE(TimerService::IsPause);
    EXPECT_TRUE(SaveService::SystemSave().CheckAchievementOpen(UIPlotTree::kLoadAchievement));
    EXPECT_EQ(MapMgr::nowMapId, EGameMap::家) << "no snapshot in the slot: the header's map";
    EXPECT_EQ(Count("存档缺少可用的地图快照，载入默认地图: " + NameOf(EGameMap::家) + " / 3"), 1);
    ASSERT_TRUE(GameFacade::GetTrackMgr());
    EXPECT_TRUE(GameFacade::GetTrackMgr()->IsContantTask(200008)) << "with the slot's own tasks";
}

TEST_F(UIPlotTreeTest, ASlotGoneSinceTheTreeWasBuiltLoadsNothingAndSaysSo) {
    UIPlotTree& tree = OpenTree();
    tree.SetNowUIInteractive(Node(tree, 2), false);
    tree.LoadSave();
    engine->Step();
    SaveService::ManualSave().RemoveSave(2);
    Tap(Engine::KeyCode::Return);
    EXPECT_EQ(Count("装载存档: 2"), 0);
    EXPECT_EQ(Count("存档已不存在: 2"), 1);
    EXPECT_TRUE(UIService::Instance().IsOpened(UIName::UIPlotTree));
    EXPECT_TRUE(tree.allowInteractive);
}

}  // namespace
}  // namespace StoryTest
