#pragma once
// The plot tree: the story as a tree running left to right, a column per day headed by its day node,
// the day's main-line and branch nodes hanging from it, endings beside the node that leads to them, and
// a summary under every finished day. Unreached nodes stand as locked "??????" placeholders with hints.
// The tree is built once, when the opening fade ends, while the node view is still transparent. A strip
// of day tabs slides in and out; confirming a reached node that keeps a save asks first, then loads that
// save into a new game scene. Game time is paused while the panel is open.

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/math/Vector3.h"
#include "engine/notify/Mediator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "screens/plot/PlotTreeListing.h"
#include "ui/tabs/UITabNoChild.h"

namespace Engine {
class UIPanel;
class UIScrollBar;
class UIScrollView;
class UIGrid;
}  // namespace Engine

namespace Zeph {

class UIInteractive;
class UIInteractivePlot;
class UILabelButton;

class UIPlotTree final : public UITabNoChild {
public:
    static constexpr const char* dashedText = "??????";
    static constexpr float defaultNodeScale = 0.8f;
    static constexpr float defaultFoldLineScale = 0.6f;
    static constexpr int32_t defaultDaySpanX = 540;
    static constexpr int32_t defaultDaySpanY = 400;
    static constexpr int32_t defaultNodeOffsetX = 140;
    static constexpr int32_t defaultFoldLineOffsetX = 80;
    static constexpr int32_t defaultBranchX = 100;
    static constexpr int32_t defaultLeafX = 350;
    static constexpr int32_t kPlotTreeGuide = 4;
    static constexpr uint32_t kOpenSound = 318;
    static constexpr int32_t kLoadAchievement = 33;
    static constexpr uint32_t kTipTitle = 8002;
    static constexpr uint32_t kLoadQuestion = 8103;
    // Told when the save of a confirmed node is no longer there.
    static constexpr uint32_t kSaveGoneText = 84001;
    static constexpr uint32_t kDayNameText = 9102;
    static constexpr uint32_t kTopicHintText = 118;
    // The statistics row's formats, each of a count and its total.
    static constexpr uint32_t kBEStatText = 111;
    static constexpr uint32_t kTEStatText = 112;
    static constexpr uint32_t kHEStatText = 113;
    static constexpr uint32_t kTopicStatText = 114;
    static constexpr float kTabShownY = 395;
    static constexpr float kTabHiddenY = 665;
    static constexpr float kTabMoveTime = 0.2f;
    static constexpr float kSpring = 8;
    static constexpr float kSpringJump = 1000;
    // A node scrolled to the left edge stands this far inside it: 0.3148148 of the reference screen's
    // half-height, in the UI root's units.
    static constexpr float kLeftInset = 0.3148148f * 540;

    // Template fields: UITabNoChild's, and tab, node, day, dashedNode, tagTemplate, lineTopNode,
    // nodeScrollView, nodeScrollBar, tabScrollView, tabParent, tabGrid, tabBtnDown, tabBtnLeft,
    // tabBtnRight, statisticsGrid, bgIllustrationParent.
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;
    void InitHandheld() override;
    void InitDesktop() override;
    void PickOn(Engine::SceneObject* obj) override;
    void EndPickOn(Engine::SceneObject* obj) override;
    void Trigger(Engine::SceneObject* obj) override;
    void UIHoverOver(Engine::SceneObject* obj) override;
    void UIHoverOut(Engine::SceneObject* obj) override;
    void UIClick(Engine::SceneObject* obj) override;
    void FocusLabel(Engine::SceneObject& obj, bool isFocus, bool pickOn) override;
    void FocusSprite(Engine::SceneObject&, bool, bool) override {}
    void OnAlphaFinished() override;
    void Close(Engine::SceneObject* obj) override;
    void OnFrame() override;
    int32_t GetTabIndex(Engine::SceneObject* obj) override;
    void SetTabFocus(int32_t tabIndex, bool isFocus) override;
    bool SwitchTab(int32_t tabIndex) override;

    void LeftTab();
    void RightTab();
    void ClickTab(Engine::SceneObject* obj);
    void DisplayTab();
    void LoadSave();
    void HighlightNodes(std::string_view ids, bool on);

    // Building the tree (the layout file).
    void InitTree();
    void SetDay(const PlotTreeTable& row, UIInteractivePlot& cell);
    // The node's place under the parent; links are up, right, down and left, applied by the caller.
    Engine::Vector3 SetNode(UIInteractivePlot& cell, uint32_t parentId, std::array<UIInteractive*, 4>& links);
    void SetDashedNode(UIInteractivePlot& cell);
    UIInteractivePlot* GetParentInteractive(uint32_t parentId) const;

    // Template references.
    Engine::Ref<Engine::SceneObject> tab;
    Engine::Ref<Engine::SceneObject> node;
    Engine::Ref<Engine::SceneObject> day;
    Engine::Ref<Engine::SceneObject> dashedNode;
    Engine::Ref<Engine::SceneObject> tagTemplate;
    Engine::Ref<Engine::Transform> lineTopNode;
    Engine::Ref<Engine::UIScrollView> nodeScrollView;
    Engine::Ref<Engine::UIScrollBar> nodeScrollBar;
    Engine::Ref<Engine::UIScrollView> tabScrollView;
    Engine::Ref<Engine::Transform> tabParent;
    Engine::Ref<Engine::UIGrid> tabGrid;
    Engine::Ref<Engine::SceneObject> tabBtnDown;
    Engine::Ref<Engine::SceneObject> tabBtnLeft;
    Engine::Ref<Engine::SceneObject> tabBtnRight;
    Engine::Ref<Engine::UIGrid> statisticsGrid;
    Engine::Ref<Engine::Transform> bgIllustrationParent;

    // Building state.
    int32_t newestDay = 0;
    int32_t defaultPlotId = 0;
    EDay currentDay = EDay::None;
    uint32_t newestPlotId = 0;
    int32_t dayPosY = 0;
    int32_t nodeSpanY = 120;
    float nodeStartOffsetY = 0;
    float lastNodeStartOffsetY = 0;
    float nodeStartX = 0;
    PlotTreeListing listing;
    std::map<uint32_t, Engine::Ref<UIInteractivePlot>> treeInteractiveDic;
    std::map<int32_t, Engine::Ref<UIInteractivePlot>> dayInteractiveDic;
    std::map<uint32_t, Engine::Ref<Engine::SceneObject>> dayDic;
    std::map<uint32_t, int32_t> tabIndexDic;
    std::map<int32_t, Engine::Ref<UIInteractive>> tabInteractiveDic;
    std::vector<Engine::Ref<UIInteractivePlot>> interactiveList;

    // Panel state.
    bool allowInteractive = true;
    Engine::Ref<UIInteractivePlot> defaultInteractivePlot;
    bool tabShow = false;
    bool tabScrollFlag = false;
    bool nodeScrollFlag = false;
    Engine::Ref<Engine::UIPanel> nodeScrollPanel;

private:
    Engine::SceneObject* MakeNodeObject(const PlotTreeTable& row, bool opened);
    void PlaceNode(UIInteractivePlot& cell, const PlotTreeTable& row, bool opened);
    Engine::Vector3 SetEnding(UIInteractivePlot& cell, UIInteractivePlot& parent, uint32_t parentId,
                              Engine::Vector3 p, std::array<UIInteractive*, 4>& links);
    // A connector copied from the template of that name under lineTopNode.
    Engine::Transform* MakeLine(const PlotTreeTable& row, const std::string& templateName,
                                Engine::Vector3 position, int width, int height, float turn);
    void FinishLinks();
    void BuildTabs();
    // Fills the statistics row (topics held, and the endings of each kind on the tree) and keeps it hidden.
    void FillStatistics(const std::vector<PlotRow>& table);
    void PickGroup(UIInteractivePlot& cell, bool on);
    void LookOfNode(UIInteractivePlot& cell, bool on);
    void ConfirmLoad(uint32_t plotId);
    Engine::Routine ShowView();
    Engine::Routine MoveTab();
    Engine::Routine DelayScroll(Engine::Ref<UIInteractive> cell);
    void Scroll(UIInteractive& cell);
    Engine::Routine SpringTo(Engine::Ref<Engine::UIScrollView> view, Engine::Vector2 delta, float strength);
    void SetScaleLayOut(float cellWidth);
    static UIInteractivePlot* PlotCell(Engine::SceneObject* obj);
};

class UIPlotTreeMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UIPlotTreeMediator";

    // It listens to nothing; the panel registers it as every panel does.
    UIPlotTreeMediator() : Engine::Mediator(NAME) {}
};

}  // namespace Zeph
