// The plot tree drawn in a window under the virtual display CI starts (xvfb-run), in Chinese and in
// English, after day one with day two begun: the day node, the reached nodes with their names on their
// faces, the locked branch as its dashed placeholder, and day one's summary in its box; and with the whole
// sample reached, every node inside the window and clear of the others. The frames are kept as pictures
// beside the test's temporary files, for a look when a test fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "data/localisation/LocalizationService.h"
#include "data/saves/ManualSave.h"
#include "data/saves/SaveService.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "screens/plot/UIPlotTree.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "support/ScreenBox.h"
#include "ui/UIService.h"
#include "ui/focus/UIInteractivePlot.h"
#include "ui/widgets/buttons/LocalizationButtonMono.h"
#include "ui/widgets/buttons/UILabelButton.h"

namespace {

using namespace Zeph;

using Box = EngineTest::ScreenBox;

class PlotTreeWindowTest : public EngineTest::SampleWindowTest,
                           public ::testing::WithParamInterface<ELanguageName> {
protected:
    ~PlotTreeWindowTest() override {
        if (SaveService::sInstance) SaveService::Language(ELanguageName::简体中文);
    }

    // Day one reached to its note, day two begun; the three reached nodes keep saves.
    static void ReachDayTwo() {
        SystemSave& save = SaveService::SystemSave();
        for (const uint32_t id : {1u, 2u, 3u}) save.plotOpenSet.Add(id);
        save.AddGuideOpened(UIPlotTree::kPlotTreeGuide);
        save.NewestDay = 2;
        save.currentDay = EDay::第二天;
        for (const uint32_t id : {1u, 2u, 3u}) {
            auto slot = std::make_shared<SaveData>(EDay::第一天);
            slot->SetFixedId(id);
            SaveService::ManualSave().SetSave(slot);
        }
    }

    static Box OnScreen(const Engine::UIWidget& widget) { return Box::Of(widget); }
    static Box InkOf(Engine::UILabel& label) { return Box::InkOf(label); }
    // Boxes that only touch do not overlap.
    static bool Overlap(const Box& a, const Box& b) {
        return a.left < b.right && a.right > b.left && a.bottom < b.top && a.top > b.bottom;
    }
    // Pixels of the box that pass the colour test.
    template <class Colour>
    size_t Count(const Box& box, Colour test) const {
        const auto& frame = platform->LastFrame();
        const Engine::Resolution size = platform->LastFrameSize();
        size_t n = 0;
        for (int y = std::max(0, static_cast<int>(box.bottom));
             y < std::min(size.height, static_cast<int>(box.top)); ++y)
            for (int x = std::max(0, static_cast<int>(box.left));
                 x < std::min(size.width, static_cast<int>(box.right)); ++x) {
                const size_t at =
                    (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
                n += test(frame[at], frame[at + 1], frame[at + 2]);
            }
        return n;
    }
    static UIInteractivePlot& Node(UIPlotTree& tree, uint32_t id) { return *tree.treeInteractiveDic.at(id); }
    // The face the node's button style draws.
    static const Engine::UIWidget& ButtonFace(UIInteractivePlot& node) {
        return *node.GetSceneObject().GetComponent<UILabelButton>()->buttonMono->normalTexture;
    }
    static Engine::UILabel& Caption(UIInteractivePlot& node) {
        return *node.GetSceneObject().GetComponent<UILabelButton>()->buttonMono->label;
    }
    static const Engine::UIWidget& Face(UIInteractivePlot& node, std::string_view path) {
        return *node.GetTransform().Find(path)->GetSceneObject().GetComponent<Engine::UIWidget>();
    }
    static Engine::UILabel& Text(UIInteractivePlot& node, std::string_view path) {
        return *node.GetTransform().Find(path)->GetSceneObject().GetComponent<Engine::UILabel>();
    }
};

TEST_P(PlotTreeWindowTest, ReachedAndLockedNodesAndTheDaySummaryAreDrawnInsideTheirBoxes) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    LocalizationService::Instance().ChangeLanguage(GetParam());
    ReachDayTwo();
    auto* tree = dynamic_cast<UIPlotTree*>(UIService::Instance().OpenUI(UIName::UIPlotTree));
    ASSERT_TRUE(tree);
    for (int i = 0; i < 60; ++i) runtime->RunFrame();  // the fade, the tree built, its view shown
    const std::string language = GetParam() == ELanguageName::英语 ? "english" : "chinese";
    EngineTest::KeepFrame(*platform, "plot-tree-" + language + ".png");
    ASSERT_EQ(tree->treeInteractiveDic.size(), 4u);

    // Reached nodes: the name on the face, drawn in the dark or the focus blue on the light face.
    const auto ink = [](int r, int, int) { return r < 120; };
    for (const uint32_t id : {2u, 3u}) {
        SCOPED_TRACE(id);
        UIInteractivePlot& node = Node(*tree, id);
        Engine::UILabel& caption = Caption(node);
        ASSERT_FALSE(caption.Text().empty());
        EXPECT_NE(caption.Text(), UIPlotTree::dashedText);
        const Box face = OnScreen(ButtonFace(node));
        EXPECT_TRUE(face.Contains(InkOf(caption))) << "the name stands on the face";
        EXPECT_GT(Count(InkOf(caption), ink), 60u) << "and is drawn";
        const auto area = static_cast<size_t>((face.right - face.left) * (face.top - face.bottom));
        EXPECT_GT(Count(face, [](int r, int g, int b) { return r > 180 && g > 180 && b > 180; }),
                  area * 7 / 10)
            << "the face is drawn";
    }
    // The locked branch: its placeholder, light text on its face.
    UIInteractivePlot& locked = Node(*tree, 4);
    EXPECT_EQ(Caption(locked).Text(), UIPlotTree::dashedText);
    EXPECT_TRUE(OnScreen(ButtonFace(locked)).Contains(InkOf(Caption(locked))));
    EXPECT_GT(
        Count(OnScreen(Caption(locked)), [](int r, int g, int b) { return r > 245 && g > 245 && b > 245; }),
        30u);
    EXPECT_LT(OnScreen(ButtonFace(locked)).top, OnScreen(ButtonFace(Node(*tree, 3))).bottom)
        << "below the main line, not over it";

    // The day node with its number and name, and day one's summary in its paper box.
    UIInteractivePlot& day = Node(*tree, 1);
    const Box dayFace = OnScreen(Face(day, "face"));
    EXPECT_GT(dayFace.left, 0) << "the first day stands inside the window";
    for (const std::string_view path : {"name", "title"}) {
        SCOPED_TRACE(std::string(path));
        Engine::UILabel& text = Text(day, path);
        EXPECT_TRUE(dayFace.Contains(InkOf(text)));
        EXPECT_GT(Count(InkOf(text), [](int r, int g, int b) { return r > 220 && g > 220 && b > 220; }), 30u);
    }
    const Box paper = OnScreen(Face(day, "reasoning"));
    Engine::UILabel& summary = Text(day, "reasoning/content");
    EXPECT_TRUE(paper.Contains(InkOf(summary))) << "the summary stands in its box";
    EXPECT_GT(Count(InkOf(summary), ink), 800u) << "and is drawn";
    EXPECT_GE(paper.bottom, 0) << "the box ends inside the window";

    // The background's paper plane, pale over the navy ground, and the statistics row kept hidden.
    const auto& plane =
        *tree->bgIllustrationParent->Find("飞机")->GetSceneObject().GetComponent<Engine::UITexture>();
    const Box planeBox = OnScreen(plane);
    EXPECT_GT(Count(planeBox, [](int r, int g, int b) { return r > 60 && g > 70 && b > 90; }), 2000u)
        << "the plane is drawn";
    for (Engine::Transform* label : tree->statisticsGrid->GetTransform().Children())
        EXPECT_FALSE(label->GetSceneObject().ActiveInHierarchy());
}

// The whole sample reached, the tree opened at the last day's newest node: each node the focus goes to is
// drawn wholly inside the window, clear of every other node's face, and a day's title stands beside its
// number, in either column.
TEST_P(PlotTreeWindowTest, EveryNodeIsDrawnInsideTheWindowClearOfTheOthers) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    LocalizationService::Instance().ChangeLanguage(GetParam());
    SystemSave& save = SaveService::SystemSave();
    for (const auto& row : *Kestrel::ConfigDataManager::GetDataArrByName<PlotTreeTable>())
        save.plotOpenSet.Add(row->id);
    save.AddGuideOpened(UIPlotTree::kPlotTreeGuide);
    save.NewestDay = 3;
    save.currentDay = EDay::第三天;
    SaveService::Instance().NewestPlot(11);
    auto* tree = dynamic_cast<UIPlotTree*>(UIService::Instance().OpenUI(UIName::UIPlotTree));
    ASSERT_TRUE(tree);
    for (int i = 0; i < 60; ++i) runtime->RunFrame();
    const std::string language = GetParam() == ELanguageName::英语 ? "english" : "chinese";
    EngineTest::KeepFrame(*platform, "plot-tree-whole-" + language + ".png");
    const Engine::Resolution size = platform->LastFrameSize();
    const Box window{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    const auto face = [](UIInteractivePlot& node) -> const Engine::UIWidget& {
        return node.isDay ? Face(node, "face") : ButtonFace(node);
    };
    for (const auto& [id, node] : tree->treeInteractiveDic) {
        SCOPED_TRACE("node " + std::to_string(id));
        tree->HandleUIInteractive(node.Get());
        for (int i = 0; i < 60; ++i) runtime->RunFrame();  // the view springs to it
        const Box own = OnScreen(face(*node));
        EXPECT_TRUE(window.Contains(own));
        for (const auto& [otherId, other] : tree->treeInteractiveDic) {
            if (otherId == id) continue;
            EXPECT_FALSE(Overlap(own, OnScreen(face(*other)))) << "node " << otherId;
        }
        if (node->isDay) {
            EXPECT_FALSE(Overlap(InkOf(Text(*node, "name")), InkOf(Text(*node, "title"))));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PlotTreeWindowTest,
                         ::testing::Values(ELanguageName::简体中文, ELanguageName::英语),
                         [](const auto& info) {
                             return std::string(info.param == ELanguageName::英语 ? "English" : "Chinese");
                         });

}  // namespace
