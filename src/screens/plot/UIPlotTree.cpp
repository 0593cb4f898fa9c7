/*
 * Runs the plot tree panel: a scrolling tree of plot nodes beside a strip of day tabs, from which
 * a saved node can be loaded. Init pauses the game and reads the progress, and OnAlphaFinished
 * builds the tree while it is invisible, then fades it in. Node focus and day tab follow each
 * other: PickOn names the cell in defaultInteractivePlot and calls SwitchTab, which uses that name
 * once and clears it. A load runs from LoadSave through a question to ConfirmLoad, with
 * allowInteractive holding off further input meanwhile.
 */
#include "screens/plot/UIPlotTree.h"

#include <algorithm>
#include <cmath>

#include "core/scenes/SceneLoader.h"
#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/resources/FlipService.h"
#include "data/saves/SaveService.h"
#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "screens/ScreenEnums.h"
#include "ui/HandleInput.h"
#include "ui/InputService.h"
#include "ui/KBMouseInput.h"
#include "ui/UIService.h"
#include "ui/focus/UIInteractivePlot.h"
#include "ui/widgets/adapters/AdapterTip.h"
#include "world/AudioSystem.h"
#include "world/WorldEnums.h"

namespace Zeph {

namespace {

// A path that is not found is passed over, so cells may lack some of the children named here.
void SetShown(Engine::Transform& parent, std::string_view path, bool shown) {
    if (Engine::Transform* found = parent.Find(path)) found->GetSceneObject().SetActive(shown);
}

void Colour(Engine::Transform& parent, std::string_view path, const Engine::Color& color) {
    if (Engine::Transform* found = parent.Find(path))
        if (auto* widget = found->GetSceneObject().GetComponent<Engine::UIWidget>()) widget->SetColor(color);
}

void ShowTip(Engine::Transform& cell, bool shown, const Engine::Color& color) {
    SetShown(cell, "tip", shown);
    Colour(cell, "tip", color);
}

}  // namespace

const Engine::ClassInfo& UIPlotTree::StaticClass() {
    static const auto info = Engine::ComponentClass<UIPlotTree>("Zeph.UIPlotTree")
                                 .Base<UITabNoChild>()
                                 .Field<&UIPlotTree::tab>("tab")
                                 .Field<&UIPlotTree::node>("node")
                                 .Field<&UIPlotTree::day>("day")
                                 .Field<&UIPlotTree::dashedNode>("dashedNode")
                                 .Field<&UIPlotTree::tagTemplate>("tagTemplate")
                                 .Field<&UIPlotTree::lineTopNode>("lineTopNode")
                                 .Field<&UIPlotTree::nodeScrollView>("nodeScrollView")
                                 .Field<&UIPlotTree::nodeScrollBar>("nodeScrollBar")
                                 .Field<&UIPlotTree::tabScrollView>("tabScrollView")
                                 .Field<&UIPlotTree::tabParent>("tabParent")
                                 .Field<&UIPlotTree::tabGrid>("tabGrid")
                                 .Field<&UIPlotTree::tabBtnDown>("tabBtnDown")
                                 .Field<&UIPlotTree::tabBtnLeft>("tabBtnLeft")
                                 .Field<&UIPlotTree::tabBtnRight>("tabBtnRight")
                                 .Field<&UIPlotTree::statisticsGrid>("statisticsGrid")
                                 .Field<&UIPlotTree::bgIllustrationParent>("bgIllustrationParent")
                                 .Build();
    return *info;
}

// Null for a null object as well as for one without a plot cell, which is how the handlers below
// tell tree nodes from day tabs.
UIInteractivePlot* UIPlotTree::PlotCell(Engine::SceneObject* obj) {
    return obj ? obj->GetComponent<UIInteractivePlot>() : nullptr;
}

// The progress is read before the base Init runs, and the mediator is put in place before it too.
// The pause taken here is given back in Close.
void UIPlotTree::Init(const std::vector<std::any>& data) {
    TimerService::Instance().GamePause(true);
    initTabIndex = kNoTab;
    customFocusScale = 1;
    SaveService& saves = SaveService::Instance();
    defaultPlotId = saves.NewestPlot();
    newestDay = saves.NewestDay();
    currentDay = saves.CurrentDay();
    CurMediator = std::make_shared<UIPlotTreeMediator>();
    UITabNoChild::Init(data);
    hasOpenSound = false;
    alphaTime = 0.1f;
    if (nodeScrollView) nodeScrollPanel = nodeScrollView->GetSceneObject().GetComponent<Engine::UIPanel>();
    if (!saves.SystemSave().CheckGuideOpened(kPlotTreeGuide))
        UIService::Instance().OpenUI(UIName::UIGuide, {EGameGuide::剧情树提示});
    if (AudioSystem::haveInstance())
        AudioSystem::Get().PlayClipByVolumePercent(kOpenSound, 1, false, EAudioType::音效, 0);
}

void UIPlotTree::InitDesktop() {
    UITabNoChild::InitDesktop();
    // The desktop layout is narrowed only on a Steam Deck whose screen ratio lies below the
    // standard one.
    if (ZephConfig::isSteamDeck && ZephConfig::screenRatioNow < ZephConfig::screenRatioStandard)
        SetScaleLayOut(320);
}

void UIPlotTree::InitHandheld() {
    UITabNoChild::InitHandheld();
    if (!ZephConfig::MobileMode()) return;
    SetScaleLayOut(360);
    if (Engine::SceneObject* down = tabBtnDown.Get()) {
        down->GetTransform().SetLocalScale(down->GetTransform().LocalScale() * 1.5f);
        down->GetTransform().SetLocalPosition({0, -169.7f, 0});
    }
}

// Fits the panel to another screen ratio: a is the width in use and b the width to take away. With
// a full width of 1920, a standard ratio of 1.6 and a current one of 1.2, a is 1440 and b is 480.
// On a screen wider than the standard b is negative and the same steps widen the parts. Clip
// regions, textures and the scroll bar change relative to their present size, so a second call on
// the same panel would shift them again.
void UIPlotTree::SetScaleLayOut(float cellWidth) {
    const float a = ZephConfig::screenRatioNow * static_cast<float>(ZephConfig::screenFullW) /
                    ZephConfig::screenRatioStandard;
    const float b = static_cast<float>(ZephConfig::screenFullW) - a;
    for (Engine::UIScrollView* view : {nodeScrollView.Get(), tabScrollView.Get()})
        if (Engine::UIPanel* clip = view ? view->Panel() : nullptr) {
            Engine::Vector4 region = clip->ClipRegion();
            region.z -= b;
            clip->SetClipRegion(region);
        }
    if (Engine::UIScrollBar* bar = nodeScrollBar.Get())
        if (Engine::UIWidget* fore = bar->ForegroundWidget())
            fore->SetWidth(fore->Width() - static_cast<int>(std::ceil(b)));
    if (Engine::UIGrid* grid = tabGrid.Get()) grid->SetCellSize(cellWidth, grid->CellHeight());
    const auto narrow = [&](Engine::Transform* parent, std::string_view path) {
        Engine::Transform* found = parent ? parent->Find(path) : nullptr;
        if (auto* texture = found ? found->GetSceneObject().GetComponent<Engine::UITexture>() : nullptr)
            texture->SetWidth(texture->Width() - static_cast<int>(std::floor(b)));
    };
    narrow(&GetTransform(), "bg1");
    narrow(&GetTransform(), "bg2");
    narrow(tabParent.Get(), "bg");
    // The plane moves by half of b, the share of the lost width that falls to one side.
    if (Engine::Transform* plane = bgIllustrationParent ? bgIllustrationParent->Find("飞机") : nullptr)
        plane->SetLocalPosition(plane->LocalPosition() + Engine::Vector3{-b / 2, 0, 0});
    // The drag boxes take the width a outright instead of subtracting b.
    const std::pair<std::string_view, Engine::Vector2> boxes[] = {{"tree/dragBox", {a, 1000}},
                                                                  {"tab/Content/dragBox", {a, 200}}};
    for (const auto& [path, size] : boxes)
        if (Engine::Transform* found = GetTransform().Find(path))
            if (auto* box = found->GetSceneObject().GetComponent<Engine::UIBoxCollider>()) box->SetSize(size);
}

// The node panel is made transparent before the tree is built, so the cells are not seen while
// they are placed and the first tab is chosen. ShowView brings it back.
void UIPlotTree::OnAlphaFinished() {
    if (Engine::UIPanel* panel = nodeScrollPanel.Get()) panel->SetAlpha(0);
    InitTree();
    SwitchTab(initTabIndex);
    StartRoutine(ShowView());
}

Engine::Routine UIPlotTree::ShowView() {
    // Waits in real time, so the delay does not hang on the game clock that Init has asked to
    // pause.
    co_await Engine::WaitForSecondsRealtime{0.1f};
    StartRoutine(AlphaUI(nodeScrollPanel.Get(), 0.1f, 1, 0.2f, {}));
}

// Changes the day tab and then settles which node has the focus. If PickOn has named a cell, that
// cell keeps or gets the focus; otherwise the focus goes to the cell stored for the day. The name
// counts for one call, so it is cleared on the failing path too, or a later tab change would jump
// to an old node.
bool UIPlotTree::SwitchTab(int32_t tabIndex) {
    if (!UITabNoChild::SwitchTab(tabIndex)) {
        defaultInteractivePlot = nullptr;
        return false;
    }
    UIInteractivePlot* wanted = defaultInteractivePlot.Get();
    if (!wanted) {
        const auto found = dayInteractiveDic.find(tabIndex);
        if (UIInteractive* now = NowUIInteractive()) {
            // The old cell is let go and told so before the new day's cell is looked at, so a day
            // with no stored cell leaves nothing focused.
            SetNowUIInteractive(nullptr, false);
            now->EndPitchOn();
        }
        if (found != dayInteractiveDic.end() && found->second)
            SetNowUIInteractive(found->second.Get(), false);
    } else if (wanted != NowUIInteractive()) {
        SetNowUIInteractive(wanted, false);
    }
    defaultInteractivePlot = nullptr;
    return true;
}

int32_t UIPlotTree::GetTabIndex(Engine::SceneObject* obj) {
    const auto* cell = obj ? obj->GetComponent<UIInteractive>() : nullptr;
    // Plot cells are also UIInteractive and carry ids of their own, so they are turned away before
    // the lookup; an id that matched a tab's would otherwise give a wrong tab.
    if (!cell || dynamic_cast<const UIInteractivePlot*>(cell)) return kNoTab;
    const auto found = tabIndexDic.find(cell->id);
    return found == tabIndexDic.end() ? kNoTab : found->second;
}

void UIPlotTree::SetTabFocus(int32_t tabIndex, bool isFocus) {
    // A negative index, meaning no such tab, stops before the base class sees it. The upper bound
    // is checked after the base call, ahead of the array access.
    if (tabIndex < 0) return;
    UITabNoChild::SetTabFocus(tabIndex, isFocus);
    if (static_cast<size_t>(tabIndex) >= tabArr.size() || !tabArr[static_cast<size_t>(tabIndex)]) return;
    Colour(tabArr[static_cast<size_t>(tabIndex)]->GetTransform(), "name",
           isFocus ? ZephConfig::uiLabelFocusColor : ZephConfig::uiLabelNormalColor);
}

void UIPlotTree::LeftTab() {
    // Wraps round: with maxTabIndex 11, left of tab 0 is tab 11, and RightTab goes from 11 back to
    // 0.
    SwitchTab(nowTabIndex <= 0 ? maxTabIndex : nowTabIndex - 1);
}

void UIPlotTree::RightTab() {
    SwitchTab(nowTabIndex >= maxTabIndex ? 0 : nowTabIndex + 1);
}

void UIPlotTree::ClickTab(Engine::SceneObject* obj) {
    SwitchTab(GetTabIndex(obj));
}

void UIPlotTree::DisplayTab() {
    // The flag is flipped first because MoveTab takes its goal from it.
    tabShow = !tabShow;
    StartRoutine(MoveTab());
}

// Slides the strip from wherever it stands now, so a toggle does not snap it to an end position
// first. Unscaled time drives it, which keeps it independent of the game's time scale. The
// transform is fetched again after every wait, since it may be gone by then.
Engine::Routine UIPlotTree::MoveTab() {
    const Engine::Ref<Engine::Transform> target = tabParent;
    if (!target) co_return;
    const Engine::Vector3 from = target->LocalPosition();
    const Engine::Vector3 to{0, tabShow ? kTabShownY : kTabHiddenY, 0};
    for (float t = 0; t < kTabMoveTime; t += Engine::Time::UnscaledDeltaTime()) {
        if (Engine::Transform* moving = target.Get())
            moving->SetLocalPosition(Engine::Vector3::Lerp(from, to, t / kTabMoveTime));
        co_await Engine::NextFrame{};
    }
    // The loop ends before the fraction t / kTabMoveTime is drawn at 1, so the exact end position
    // is set here.
    if (Engine::Transform* moving = target.Get()) moving->SetLocalPosition(to);
}

// Works in two stages outside mobile mode: while the tab strip is up, a close only lowers it, and
// the next one closes the panel.
void UIPlotTree::Close(Engine::SceneObject* obj) {
    if (tabShow && !ZephConfig::MobileMode()) {
        DisplayTab();
        return;
    }
    // Read before the base call, which may change it. Only a close that starts with the panel
    // fully shown gives back the pause taken in Init.
    const bool closing = showFinished;
    UITabNoChild::Close(obj);
    if (closing) TimerService::Instance().GamePause(false);
}

void UIPlotTree::OnFrame() {
    // The tips are kept up to date before the checks below, so this also happens on mobile and
    // while input is held off.
    if (adapterTip) {
        if (HandleInput::GetLTDown()) ZephConfig::allowShowUITip = !ZephConfig::allowShowUITip;
        AllowShowTip();
        CheckShowTip(ZephConfig::allowShowUITip && !UIService::IsGlobalOpen());
    }
    if (ZephConfig::MobileMode() || !allowInteractive || !showFinished) return;
    if ((HandleInput::GetXDown() || KBMouseInput::GetQDown()) && !UIService::IsGlobalOpen()) DisplayTab();
    if (KBMouseInput::GetRDown()) {
        Close(nullptr);
        // Leaves at once, so that the base class and LoadSave handle no more input on a panel that
        // was just told to close.
        return;
    }
    UITabNoChild::OnFrame();
    if (InputService::CheckUIOK()) LoadSave();
    if (ZephConfig::handlerActive)
        if (const float x = HandleInput::GetRightStickH(); x != 0)
            if (Engine::UIScrollBar* bar = nodeScrollBar.Get())
                bar->SetValue(std::clamp(bar->Value() + x * ZephConfig::RightStickScroll, 0.0f, 1.0f));
}

// Asks before loading the focused node. The cell must be picked, as PickOn records in
// allowClickAction, and must have a save; a tab or an empty focus fails the cast and ends here.
void UIPlotTree::LoadSave() {
    if (UIService::IsGlobalOpen() || !allowInteractive) return;
    const UIInteractivePlot* cell = dynamic_cast<const UIInteractivePlot*>(NowUIInteractive());
    if (!cell || !cell->allowClickAction || !cell->save) return;
    // Blocks a second question while this one is open. It is set back when the player declines or
    // when ConfirmLoad finds no slot.
    allowInteractive = false;
    const uint32_t plotId = cell->id;
    // The callbacks hold a Ref and a copy of the id, not the cell, because panel and cell may be
    // gone when the answer comes.
    const Engine::Ref<UIPlotTree> self(this);
    UIService::Instance().ShowGlobalTip(
        std::string(LocalizationService::GetUIText(kTipTitle)),
        std::string(LocalizationService::GetUIText(kLoadQuestion)),
        [self, plotId] {
            if (UIPlotTree* panel = self.Get()) panel->ConfirmLoad(plotId);
        },
        [self] {
            if (UIPlotTree* panel = self.Get()) panel->allowInteractive = true;
        },
        true, "");
}

void UIPlotTree::ConfirmLoad(uint32_t plotId) {
    SaveService& saves = SaveService::Instance();
    // The slot may have gone since the tree was built (a node reached again without saving drops it).
    std::shared_ptr<SaveData> slot = saves.ManualSave().GetSave(plotId);
    if (!slot) {
        LogOutService::Instance().LogInfo("存档已不存在: " + std::to_string(plotId),
                                          Engine::LogType::Warning);
        UIService::Instance().ShowFloatText(std::string(LocalizationService::GetUIText(kSaveGoneText)), 0);
        allowInteractive = true;
        return;
    }
    // Cleared first, since Close would otherwise just lower a raised tab strip and leave the panel
    // open.
    tabShow = false;
    Close(nullptr);
    saves.UpdateAchievement(kLoadAchievement, true);
    if (AudioSystem::haveInstance()) {
        AudioSystem::Get().StopAllBgm();
        AudioSystem::Get().ClearAudio();
    }
    LogOutService::Instance().LogInfo("装载存档: " + std::to_string(plotId), Engine::LogType::Log);
    // The callback owns the slot and a copy of the id and does not touch this panel, which has
    // been closed by then. The newest plot is set before the slot is started.
    FlipService::Instance().FadeScreenTexture([slot = std::move(slot), plotId] {
        SaveService& service = SaveService::Instance();
        service.NewestPlot(static_cast<int32_t>(plotId));
        service.StartFromSlot(slot);
    });
}

void UIPlotTree::HighlightNodes(std::string_view ids, bool on) {
    // Related ids may name nodes that are not on the tree, such as rows the listing left out;
    // these are passed over.
    for (const uint32_t id : PlotTreeListing::SplitIds(ids)) {
        const auto found = treeInteractiveDic.find(id);
        if (found == treeInteractiveDic.end() || !found->second) continue;
        Colour(found->second->GetTransform(), "bg",
               on ? ZephConfig::uiIconFocusColor : Engine::Color::White());
    }
}

void UIPlotTree::LookOfNode(UIInteractivePlot& cell, bool on) {
    Engine::Transform& transform = cell.GetTransform();
    // The focus background is tinted just for cells that are not usable, the ones whose Trigger
    // does nothing.
    if (!cell.usable())
        Colour(transform, "bgFocus", on ? ZephConfig::uiIconFocusColor : Engine::Color::White());
    if (cell.hasTip) ShowTip(transform, on, on ? ZephConfig::uiLabelFocusColor : ZephConfig::uiTipColor);
}

// Picks or releases the nodes that are focused together with this cell. They get the focus and
// look directly instead of through PickOn, which would walk their own groups in turn and could go
// round in circles between cells that name each other.
void UIPlotTree::PickGroup(UIInteractivePlot& cell, bool on) {
    if (cell.tipRelativeNodeIdArr.empty()) return;
    // While this is set the hover handlers ignore the cell, so moving the pointer across the group
    // does not break it up. Releasing the group clears it.
    cell.forbiddenUnFocus = on;
    for (const uint32_t id : cell.tipRelativeNodeIdArr) {
        const auto found = treeInteractiveDic.find(id);
        UIInteractivePlot* member = found == treeInteractiveDic.end() ? nullptr : found->second.Get();
        if (!member) continue;
        member->forbiddenUnFocus = on;
        UITabNoChild::UIFocus(&member->GetSceneObject(), on, true);
        LookOfNode(*member, on);
    }
}

// Marks a node as picked and brings the rest of the panel in line with it: related nodes, group,
// scroll position and day tab. What is switched on here must be switched off in EndPickOn.
void UIPlotTree::PickOn(Engine::SceneObject* obj) {
    UITabNoChild::PickOn(obj);
    UIInteractivePlot* cell = PlotCell(obj);
    if (!cell) return;
    Engine::Transform& transform = cell->GetTransform();
    // From now on a click on the cell triggers it and a confirm may load its save; before this a
    // click only moved the focus to it.
    cell->allowClickAction = true;
    LookOfNode(*cell, true);
    if (cell->hasCG) SetShown(transform, "leaf", true);
    if (cell->hasTip && cell->plotTreeTable) HighlightNodes(cell->plotTreeTable->relativeNode, true);
    PickGroup(*cell, true);
    if (cell->isDay) {
        if (auto* texture = obj->GetComponent<Engine::UITexture>())
            texture->SetColor(ZephConfig::uiIconFocusColor);
        SetShown(transform, "reasoning/tag/yellow", false);
        SetShown(transform, "reasoning/tag/red", true);
    }
    if (cell->save) {
        SetShown(transform, "tag/green", false);
        SetShown(transform, "tag/red", true);
    }
    StartRoutine(DelayScroll(cell));
    // Must be set before SwitchTab, which would otherwise move the focus to the stored cell of
    // that day.
    defaultInteractivePlot = cell;
    // Tabs count from 0 and days from 1, so a node of day 3 selects tab 2.
    if (cell->plotTreeTable) SwitchTab(static_cast<int32_t>(cell->plotTreeTable->day) - 1);
}

void UIPlotTree::EndPickOn(Engine::SceneObject* obj) {
    UITabNoChild::EndPickOn(obj);
    UIInteractivePlot* cell = PlotCell(obj);
    if (!cell) return;
    Engine::Transform& transform = cell->GetTransform();
    cell->allowClickAction = false;
    LookOfNode(*cell, false);
    // Hidden without asking hasCG, as PickOn shows the leaf only on cells that have one.
    SetShown(transform, "leaf", false);
    if (cell->hasTip && cell->plotTreeTable) HighlightNodes(cell->plotTreeTable->relativeNode, false);
    PickGroup(*cell, false);
    if (cell->isDay) {
        if (auto* texture = obj->GetComponent<Engine::UITexture>()) texture->SetColor(Engine::Color::White());
        SetShown(transform, "reasoning/tag/yellow", true);
        SetShown(transform, "reasoning/tag/red", false);
    }
    if (cell->save) {
        SetShown(transform, "tag/green", true);
        SetShown(transform, "tag/red", false);
    }
}

// Day cells have a name, a title and a reasoning text to recolour; other cells are left to the
// base class.
void UIPlotTree::FocusLabel(Engine::SceneObject& obj, bool isFocus, bool pickOn) {
    const UIInteractivePlot* cell = PlotCell(&obj);
    if (!cell || !cell->isDay) {
        UITabNoChild::FocusLabel(obj, isFocus, pickOn);
        return;
    }
    const Engine::Color& label = isFocus ? ZephConfig::uiLabelFocusColor : ZephConfig::uiLabelNormalColor;
    Colour(obj.GetTransform(), "name", isFocus ? ZephConfig::uiLabelFocusColor : Engine::Color::White());
    Colour(obj.GetTransform(), "title", isFocus ? ZephConfig::uiLabelFocusColor : Engine::Color::White());
    // The reasoning text is formatted again from the stored source, because its words carry a
    // colour apart from the label colour and a single tint would not keep them distinct.
    if (Engine::Transform* content = obj.GetTransform().Find("reasoning/content"))
        if (auto* text = content->GetSceneObject().GetComponent<Engine::UILabel>())
            text->SetText(
                ZephHelper::FormatColorText(cell->reasoningText, label, ZephConfig::uiWordFocusColor));
}

void UIPlotTree::UIHoverOver(Engine::SceneObject* obj) {
    // A cell held by PickGroup takes no hover, in or out, until the group is released.
    if (const UIInteractivePlot* cell = PlotCell(obj); cell && cell->forbiddenUnFocus) return;
    UITabNoChild::UIHoverOver(obj);
}

void UIPlotTree::UIHoverOut(Engine::SceneObject* obj) {
    if (const UIInteractivePlot* cell = PlotCell(obj); cell && cell->forbiddenUnFocus) return;
    UITabNoChild::UIHoverOut(obj);
}

// A plot cell takes two clicks: the first moves the focus to it, and once PickOn has allowed it,
// the next one triggers it. Tabs and other objects follow the base class.
void UIPlotTree::UIClick(Engine::SceneObject* obj) {
    UIInteractivePlot* cell = PlotCell(obj);
    if (!cell) {
        UITabNoChild::UIClick(obj);
        return;
    }
    if (ZephConfig::kbMouseActive && !CheckClickEffective()) return;
    if (cell->allowClickAction)
        Trigger(obj);
    else
        HandleUIInteractive(cell);
}

void UIPlotTree::Trigger(Engine::SceneObject* obj) {
    const UIInteractivePlot* cell = PlotCell(obj);
    // A locked plot cell can be focused but swallows the trigger; objects that are not plot cells
    // pass through.
    if (!cell || cell->usable()) UITabNoChild::Trigger(obj);
}

Engine::Routine UIPlotTree::DelayScroll(Engine::Ref<UIInteractive> cell) {
    // Waits a frame so that positions are read after the current one is done, and holds a Ref
    // because the cell may be gone by then.
    co_await Engine::NextFrame{};
    if (UIInteractive* target = cell.Get()) Scroll(*target);
}

// Brings a cell into view by the mode stored on it. Tabs and nodes use separate views; a tab has
// no bar here, so Top and Bottom do nothing for it.
void UIPlotTree::Scroll(UIInteractive& cell) {
    const bool isTab = dynamic_cast<const UIInteractivePlot*>(&cell) == nullptr;
    Engine::UIScrollView* view = isTab ? tabScrollView.Get() : nodeScrollView.Get();
    Engine::UIScrollBar* bar = isTab ? nullptr : nodeScrollBar.Get();
    // A disabled collider on the node bar stops scrolling altogether, for tabs as well as nodes.
    if (nodeScrollBar)
        if (auto* box = nodeScrollBar->GetSceneObject().GetComponent<Engine::UIBoxCollider>();
            box && !box->Enabled())
            return;
    if (!view) return;
    switch (cell.scrollMode) {
        case EScrollMode::None:
            return;
        case EScrollMode::Top:
            if (bar) bar->SetValue(0);
            return;
        case EScrollMode::Bottom:
            if (bar) bar->SetValue(1);
            return;
        case EScrollMode::AutoCenter:
        case EScrollMode::AutoLeft:
            break;
    }
    Engine::UIPanel* panel = view->Panel();
    if (!panel) return;
    // The clip region in the panel's own units, where the content is drawn through it now.
    const Engine::Vector4 region = panel->ClipRegion();
    const Engine::Vector2 offset = panel->ClipOffset();
    Engine::Transform& space = panel->GetTransform();
    // The centre of the visible region. With region.x 0, offset.x 300 and a width of 1000 it lies
    // at x = 300, and the left edge used by AutoLeft at 300 - 500 = -200.
    Engine::Vector3 point{region.x + offset.x, region.y + offset.y, 0};
    if (cell.scrollMode == EScrollMode::AutoLeft) {
        point.x -= region.z / 2;
        // The inset is added in world space, so the point goes out to world units and back.
        point = space.InverseTransformPoint(space.TransformPoint(point) + Engine::Vector3{kLeftInset, 0, 0});
    }
    const Engine::Vector3 target = space.InverseTransformPoint(cell.GetTransform().Position());
    const Engine::Vector3 scale = space.LocalScale();
    // The way the content must move to bring the cell to the point: a cell at 700 and a point at
    // 300 give -400 at scale 1, a move to the left.
    const Engine::Vector2 delta{(point.x - target.x) * scale.x, (point.y - target.y) * scale.y};
    // False until this list has scrolled once. The first scroll therefore jumps to its place and
    // later ones glide; each list keeps its own flag.
    bool& first = isTab ? tabScrollFlag : nodeScrollFlag;
    const float strength = first ? kSpring : kSpringJump;
    first = true;
    StartRoutine(SpringTo(view, delta, strength));
}

Engine::Routine UIPlotTree::SpringTo(Engine::Ref<Engine::UIScrollView> view, Engine::Vector2 delta,
                                     float strength) {
    // Each frame closes the share 1 - e^(-strength * dt) of what is left; a strong spring lands at once.
    Engine::Vector2 left = delta;
    while (std::fabs(left.x) > 0.5f || std::fabs(left.y) > 0.5f) {
        // Fetched again every round, since the view may be destroyed during the wait.
        Engine::UIScrollView* scroll = view.Get();
        if (!scroll) co_return;
        const float share =
            strength >= kSpringJump ? 1.0f : 1.0f - std::exp(-strength * Engine::Time::UnscaledDeltaTime());
        const Engine::Vector2 step{left.x * share, left.y * share};
        scroll->MoveContent(step);
        // Half a unit or less is left undone. With a share of 0.5 a distance of 8 shrinks to 4, 2,
        // 1 and 0.5, and there the loop ends.
        left = {left.x - step.x, left.y - step.y};
        if (share >= 1) co_return;
        co_await Engine::NextFrame{};
    }
}

}  // namespace Zeph
