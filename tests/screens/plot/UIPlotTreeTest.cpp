// The plot tree on the sample package after day one: the reached nodes with their saves, the locked
// branch with its hint, the day summary; confirming a node asks, then loads its slot into a new game
// scene; a slot gone since the tree was built loads nothing and says so; a slot without a usable map
// snapshot plays on from the map its header names. With the whole sample reached, every node stands inside
// the view and is within reach of the direction keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/scenes/SceneLoader.h"
#include "core/tasks/TimerService.h"
#include "data/resources/FlipService.h"
#include "data/saves/SaveFiles.h"
#include "data/saves/SaveService.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/io/FileSystem.h"
#include "engine/nrbf/Writer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "screens/guide/UIGuide.h"
#include "screens/plot/UIPlotTree.h"
#include "story/tasks/StoryFixture.h"
#include "support/UIPointer.h"
#include "ui/UIGlobalTip.h"
#include "ui/focus/UIInteractivePlot.h"
#include "ui/widgets/adapters/AdapterTip.h"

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

// The tab strip slides in and out; with it shown, closing only hides it, the next close closes the panel
// and lets game time run again.
TEST_F(UIPlotTreeTest, TheTabStripSlidesAndTheFirstCloseOnlyHidesIt) {
    UIPlotTree& tree = OpenTree();
    Engine::Transform& strip = *tree.tabParent;
    EXPECT_EQ(strip.LocalPosition().y, UIPlotTree::kTabHiddenY) << "hidden at the opening";
    tree.DisplayTab();
    engine->Step(20);
    EXPECT_EQ(strip.LocalPosition().y, UIPlotTree::kTabShownY);
    tree.Close(nullptr);
    engine->Step(20);
    EXPECT_EQ(strip.LocalPosition().y, UIPlotTree::kTabHiddenY);
    EXPECT_TRUE(UIService::Instance().IsOpened(UIName::UIPlotTree));
    EXPECT_TRUE(TimerService::IsPause);
    tree.Close(nullptr);
    engine->Step(20);
    EXPECT_FALSE(UIService::Instance().IsOpened(UIName::UIPlotTree));
    EXPECT_FALSE(TimerService::IsPause);
}

// With the pad alone: X shows the tab strip, B first hides it, then closes the tree.
TEST_F(UIPlotTreeTest, ThePadsCancelClosesTheTreeOnceItsStripIsHidden) {
    auto& script = engine->Platform().Script();
    script.ConnectGamepad("pad");
    UIPlotTree& tree = OpenTree();
    const auto tap = [&](Engine::GamepadButton button) {
        script.PressButton(button);
        engine->Step();
        script.ReleaseButton(button);
        engine->Step(20);
    };
    tap(Engine::GamepadButton::X);
    EXPECT_TRUE(tree.tabShow);
    tap(Engine::GamepadButton::B);
    EXPECT_FALSE(tree.tabShow);
    EXPECT_TRUE(UIService::Instance().IsOpened(UIName::UIPlotTree));
    tap(Engine::GamepadButton::B);
    EXPECT_FALSE(UIService::Instance().IsOpened(UIName::UIPlotTree));
    EXPECT_FALSE(TimerService::IsPause);
    ZephConfig::ActiveHandler(false);
}

// The statistics row counts the topics held against those of the collection, and each kind of ending on
// the tree against the table's; it is filled and stays hidden. Endings are added to the sample's table:
// on day one (on the tree, reached or not) and on day three (beyond the newest day).
TEST_F(UIPlotTreeTest, TheStatisticsRowIsFilledAndStaysHidden) {
    using Kestrel::ConfigDataManager;
    const ConfigDataManager::Records sample = *ConfigDataManager::GetDataArrByName<PlotTreeTable>();
    ConfigDataManager::Records table = sample;
    // The sample's own endings lie beyond the newest day: in the totals, not on the tree.
    const auto SampleEndings = [&sample](uint32_t plotType) {
        return std::count_if(sample.begin(), sample.end(), [plotType](const auto& row) {
            return static_cast<const PlotTreeTable&>(*row).plotType == plotType;
        });
    };
    struct Ending {
        uint32_t id, day, plotType;
    };
    for (const Ending& e : {Ending{90, 1, 3}, Ending{91, 1, 4}, Ending{92, 3, 3}, Ending{93, 3, 5}}) {
        auto row = std::make_shared<PlotTreeTable>();
        row->id = e.id;
        row->name = "ending";
        row->nodeType = 2;
        row->day = e.day;
        row->plotType = e.plotType;
        row->parentId = "3";
        table.push_back(row);
    }
    struct Restore {
        const ConfigDataManager::Records& rows;
        ~Restore() { (void)ConfigDataManager::addConfigData(PlotTreeTable::StaticClass(), rows); }
    } restore{sample};
    ASSERT_TRUE(ConfigDataManager::addConfigData(PlotTreeTable::StaticClass(), table));
    SaveService::SystemSave().plotOpenSet.Add(91);
    size_t collection = 0;
    for (const auto& topic : *ConfigDataManager::GetDataArrByName<TopicTable>())
        collection += topic->id <= 100;
    const size_t held = SaveService::SystemSave().TopicIdList.size();

    UIPlotTree& tree = OpenTree();
    ASSERT_TRUE(tree.statisticsGrid);
    Engine::Transform& grid = tree.statisticsGrid->GetTransform();
    const std::pair<const char*, std::string> expected[] = {
        {"话题", "话题：" + std::to_string(held) + "/" + std::to_string(collection)},
        {"BE", "BE：1/" + std::to_string(2 + SampleEndings(3))},
        {"TE", "TE：1/" + std::to_string(1 + SampleEndings(4))},
        {"HE", "HE：0/" + std::to_string(1 + SampleEndings(5))}};
    for (const auto& [name, text] : expected) {
        SCOPED_TRACE(name);
        Engine::Transform* label = grid.Find(name);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetSceneObject().GetComponent<Engine::UILabel>()->Text(), text);
        EXPECT_FALSE(label->GetSceneObject().ActiveSelf()) << "nothing shows the row";
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// On the small handheld PC with a screen narrower than the reference, the panel narrows by the width cut
// off, and the background's plane moves in by half of it, keeping its place from the right edge.
TEST_F(UIPlotTreeTest, ANarrowHandheldScreenMovesThePlaneInByHalfTheWidthCut) {
    const float standard = ZephConfig::screenRatioNow;
    ZephConfig::isSteamDeck = true;
    ZephConfig::screenRatioNow = 16.0f / 10.0f;
    UIPlotTree& tree = OpenTree();
    const float cut = static_cast<float>(ZephConfig::screenFullW) *
                      (1 - ZephConfig::screenRatioNow / ZephConfig::screenRatioStandard);
    ZephConfig::isSteamDeck = false;
    ZephConfig::screenRatioNow = standard;
    ASSERT_TRUE(tree.bgIllustrationParent);
    Engine::Transform* plane = tree.bgIllustrationParent->Find("飞机");
    ASSERT_TRUE(plane);
    EXPECT_NEAR(plane->LocalPosition().x, 800 - cut / 2, 0.01f);
    EXPECT_EQ(tree.tabGrid->CellWidth(), 320);
}

// A locked node's hint shows only while the node is picked; a picked node is scrolled to the view's
// centre.
TEST_F(UIPlotTreeTest, PickingShowsTheHintAndScrollsTheNodeIntoTheMiddle) {
    UIPlotTree& tree = OpenTree();
    UIInteractivePlot& locked = *Node(tree, 4);
    Engine::SceneObject& tip = locked.GetTransform().Find("tip")->GetSceneObject();
    EXPECT_FALSE(tip.ActiveSelf());
    tree.SetNowUIInteractive(&locked, false);
    EXPECT_TRUE(tip.ActiveSelf());
    EXPECT_EQ(tip.GetComponent<Engine::UILabel>()->Text(), "回家后别急着上楼。");
    tree.HandleUIInteractive(Node(tree, 2));  // the focus moves on
    EXPECT_FALSE(tip.ActiveSelf()) << "gone with the focus";

    engine->Step(180);  // the spring settles
    Engine::UIPanel& view = *tree.nodeScrollPanel;
    const Engine::Vector4 region = view.ClipRegion();
    const Engine::Vector3 centre = view.GetTransform().TransformPoint(
        {region.x + view.ClipOffset().x, region.y + view.ClipOffset().y, 0});
    EXPECT_NEAR(Node(tree, 2)->GetTransform().Position().x, centre.x, 2.0f);
}

// The first opening brings the tree's guide over it. Cancel (Escape, the right mouse button, the pad's B)
// closes neither: the guide closes through its back hint or a held confirm, and the tree under it hears
// no cancel while the guide is up. Closing the guide leaves game time paused for the tree under it (a
// title menu under the tree only stays still while time is paused), and the tree still asks before
// loading; time runs again when the tree itself closes.
TEST_F(UIPlotTreeTest, TheTreesGuideClosedOverItLeavesTheTreePausedAndInCharge) {
    SaveService::SystemSave().guideOpenList.clear();
    UIPlotTree& tree = OpenTree();
    UIGuide* guide = nullptr;
    for (const auto& pop : UIService::Instance().PopUIList)
        if (auto* open = dynamic_cast<UIGuide*>(pop.Get())) guide = open;
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->eGameGuide, EGameGuide::剧情树提示);
    auto& script = engine->Platform().Script();
    Tap(Engine::KeyCode::Escape);
    script.PressMouseButton(1);
    engine->Step();
    script.ReleaseMouseButton(1);
    script.ConnectGamepad("pad");
    script.PressButton(Engine::GamepadButton::B);
    engine->Step();
    script.ReleaseButton(Engine::GamepadButton::B);
    engine->Step(2);
    EXPECT_TRUE(UIService::Instance().IsPopOpened(UIName::UIGuide)) << "cancel does not close the guide";
    EXPECT_TRUE(UIService::Instance().IsOpened(UIName::UIPlotTree)) << "nor the tree under it";
    ZephConfig::ActiveHandler(false);
    EngineTest::ClickOn(*engine, *guide->adapterTip->GetTransform().Find(UIGuide::kBackHint));
    engine->Step();
    ASSERT_FALSE(UIService::Instance().IsPopOpened(UIName::UIGuide));
    EXPECT_TRUE(TimerService::IsPause) << "the tree is still open";

    engine->Step(31);
    tree.SetNowUIInteractive(Node(tree, 3), false);
    Tap(Engine::KeyCode::Return);
    EXPECT_TRUE(UIService::IsGlobalOpen()) << "confirming a saved node asks first";
    Tap(Engine::KeyCode::Escape);
    engine->Step(31);
    tree.Close(nullptr);
    engine->Step();
    EXPECT_FALSE(UIService::Instance().IsOpened(UIName::UIPlotTree));
    EXPECT_FALSE(TimerService::IsPause);
}

// The whole sample reached: every day's column, its nodes and its endings on the tree.
class WholeTreeTest : public UIPlotTreeTest {
protected:
    WholeTreeTest() {
        if (!booted) return;
        SystemSave& save = SaveService::SystemSave();
        for (const auto& row : *Kestrel::ConfigDataManager::GetDataArrByName<PlotTreeTable>())
            save.plotOpenSet.Add(row->id);
        save.NewestDay = 3;
        save.currentDay = EDay::第三天;
    }
    // The corners of the node's shown pictures and texts, in the node view's own space.
    static std::vector<Engine::Vector3> Corners(const UIInteractivePlot& node,
                                                const Engine::Transform& view) {
        std::vector<Engine::Vector3> corners;
        for (const Engine::UIWidget* widget :
             node.GetSceneObject().GetComponentsInChildren<Engine::UIWidget>()) {
            const Engine::Rect rect = widget->LocalRect();
            for (const Engine::Vector2 corner :
                 {Engine::Vector2{rect.XMin(), rect.YMin()}, {rect.XMax(), rect.YMax()}})
                corners.push_back(view.InverseTransformPoint(
                    widget->GetTransform().TransformPoint({corner.x, corner.y, 0})));
        }
        return corners;
    }
};

// The view scrolls sideways only, so each column must stand inside its height: a node scrolled to lies
// wholly inside the clip, the day's summary with it.
TEST_F(WholeTreeTest, EveryNodeLiesInsideTheViewOnceScrolledToIt) {
    UIPlotTree& tree = OpenTree();
    ASSERT_EQ(tree.treeInteractiveDic.size(),
              Kestrel::ConfigDataManager::GetDataArrByName<PlotTreeTable>()->size());
    Engine::UIPanel& view = *tree.nodeScrollPanel;
    for (const auto& [id, node] : tree.treeInteractiveDic) {
        SCOPED_TRACE("node " + std::to_string(id));
        tree.HandleUIInteractive(node.Get());
        engine->Step(180);  // the spring settles
        const Engine::Vector4 clip = view.ClipRegion();
        const Engine::Vector2 centre{clip.x + view.ClipOffset().x, clip.y + view.ClipOffset().y};
        for (const Engine::Vector3& corner : Corners(*node, view.GetTransform())) {
            EXPECT_LE(std::fabs(corner.x - centre.x), clip.z / 2 + 0.5f);
            EXPECT_LE(std::fabs(corner.y - centre.y), clip.w / 2 + 0.5f);
        }
    }
}

// Each node taken by the direction keys from the first focus, step by step: from every node reached so
// far each key is tried, and where the focus lands counts as reached.
TEST_F(WholeTreeTest, EveryNodeTakesTheFocusFromTheDirectionKeys) {
    UIPlotTree& tree = OpenTree();
    ASSERT_TRUE(tree.NowUIInteractive()) << "the opening focuses a node";
    std::set<uint32_t> reached{tree.NowUIInteractive()->id};
    std::vector<uint32_t> next{tree.NowUIInteractive()->id};
    while (!next.empty()) {
        const uint32_t from = next.back();
        next.pop_back();
        for (const Engine::KeyCode key :
             {Engine::KeyCode::W, Engine::KeyCode::A, Engine::KeyCode::S, Engine::KeyCode::D}) {
            tree.HandleUIInteractive(Node(tree, from));
            engine->Step();
            Tap(key);
            const UIInteractive* now = tree.NowUIInteractive();
            ASSERT_TRUE(now);
            if (reached.insert(now->id).second) next.push_back(now->id);
        }
    }
    std::set<uint32_t> all;
    for (const auto& [id, node] : tree.treeInteractiveDic) all.insert(id);
    EXPECT_EQ(reached, all);
}

// A slots file damaged in any of the ways the save loader meets leaves the tree as the settings know it:
// the reached nodes stand, those whose slots do not read without a save to load, the unreached one locked;
// a file that does not read at all is told, not passed over in silence.
struct DamagedSlotsCase {
    const char* name;
    // The file made from the stored slots.
    std::function<std::vector<uint8_t>(std::vector<uint8_t>)> bytes;
    // The nodes whose saves still read.
    std::vector<uint32_t> kept = {};
};

class DamagedSlotsTest : public UIPlotTreeTest, public ::testing::WithParamInterface<DamagedSlotsCase> {};

TEST_P(DamagedSlotsTest, LeaveTheReachedNodesWithoutSavesAndTheRestLocked) {
    SaveService& saves = SaveService::Instance();
    ASSERT_TRUE(
        SaveFiles::ExportSaveData(SaveService::SystemSave(), SaveFiles::GetSaveFileName(SaveFiles::kSystem)));
    const std::string slots = SaveFiles::SaveFolder() + SaveFiles::GetSaveFileName(SaveFiles::kManual);
    const std::vector<uint8_t> bytes =
        GetParam().bytes(Engine::Nrbf::WriteObject(SaveService::ManualSave()).value());
    ASSERT_TRUE(Engine::FileSystem::Write(slots, bytes));
    const auto before = static_cast<std::ptrdiff_t>(log.size());
    saves.LoadSave();
    const std::vector<uint32_t>& kept = GetParam().kept;
    if (kept.empty()) {
        EXPECT_TRUE(std::any_of(log.begin() + before, log.end(), [](const Engine::LogEntry& e) {
            return e.type == Engine::LogType::Error;
        })) << "the damage is logged";
    }

    UIPlotTree& tree = OpenTree();
    for (const uint32_t id : {1u, 2u, 3u}) {
        UIInteractivePlot* node = Node(tree, id);
        ASSERT_TRUE(node) << id;
        EXPECT_TRUE(node->usable()) << id;
        const bool readable = std::find(kept.begin(), kept.end(), id) != kept.end();
        EXPECT_EQ(node->save != nullptr, readable) << id;
        const bool marked = node->GetTransform().Find("tag") != nullptr;
        EXPECT_EQ(marked, readable && !node->isDay) << "the save marker on " << id;
    }
    ASSERT_TRUE(Node(tree, 4));
    EXPECT_FALSE(Node(tree, 4)->usable());
    EXPECT_FALSE(Node(tree, 1)->reasoningText.empty()) << "the day's summary stands";

    tree.SetNowUIInteractive(Node(tree, 2), false);
    tree.LoadSave();
    engine->Step();
    EXPECT_FALSE(UIService::IsGlobalOpen()) << "a node without a save asks nothing";
    EXPECT_EQ(Engine::FileSystem::ReadBytes(slots).value(), bytes) << "the damaged file stays as it was";
}

using Bytes = std::vector<uint8_t>;

Bytes Noise(Bytes) {
    std::mt19937 random(12345);
    Bytes noise(4096);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
    return noise;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSlotsTest,
    ::testing::Values(
        DamagedSlotsCase{"Empty", [](Bytes) { return Bytes{}; }},
        DamagedSlotsCase{"Text", [](Bytes) { return Bytes{'n', 'o', 't', ' ', 's', 'a', 'v', 'e'}; }},
        DamagedSlotsCase{"ForeignRoot",
                         [](Bytes) { return Engine::Nrbf::WriteObject(SaveService::SystemSave()).value(); }},
        DamagedSlotsCase{
            "Truncated",
            [](Bytes stored) { return Bytes(stored.begin(), stored.begin() + stored.size() / 2); }},
        DamagedSlotsCase{"RandomBytes", Noise},
        DamagedSlotsCase{"AnEmptySlot",
                         [](Bytes) {
                             ManualSave slots = SaveService::ManualSave();
                             *slots.saveDic.Find(2) = nullptr;
                             return Engine::Nrbf::WriteObject(slots).value();
                         },
                         {1, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace StoryTest
