// Building the plot tree: the day tabs, a node per listed row in table order with its connector, the
// day columns with their summaries, the hints of locked nodes and the pad links between the nodes.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/resources/TextureService.h"
#include "data/saves/SaveService.h"
#include "data/tables/ConfigDataManager.h"
#include "data/tables/TableService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/events/UIEventTrigger.h"
#include "screens/plot/PlotDaySummary.h"
#include "screens/plot/UIPlotTree.h"
#include "story/reasoning/ReasoningData.h"
#include "story/reasoning/ReasoningPart.h"
#include "story/reasoning/ReasoningQuestion.h"
#include "story/reasoning/ReasoningTopic.h"
#include "ui/focus/UIInteractivePlot.h"
#include "ui/widgets/buttons/LocalizationButtonMono.h"
#include "ui/widgets/buttons/UILabelButton.h"

namespace Zeph {

namespace {

// Slots of the links array that SetNode and SetEnding fill for a cell; PlaceNode then copies the
// filled ones to the cell's fields.
enum Link { kUp = 0, kRight = 1, kDown = 2, kLeft = 3 };

// The day test comes first, so a day node is named as one whatever its plotType. The result only
// ends the object's name, so an unknown type just leaves the bare id.
const char* KindName(const PlotTreeTable& row) {
    if (row.nodeType == PlotTreeListing::kDayNode) return "天数";
    switch (row.plotType) {
        case 1:
            return "主线";
        case 2:
            return "支线";
        case 3:
            return "BE";
        case 4:
            return "TE";
        case 5:
            return "HE";
        default:
            return "";
    }
}

// Null both when the path finds nothing and when the child has no label, so callers need a single
// test before use.
Engine::UILabel* Label(Engine::Transform& parent, std::string_view path) {
    Engine::Transform* found = parent.Find(path);
    return found ? found->GetSceneObject().GetComponent<Engine::UILabel>() : nullptr;
}

Engine::UITexture* Texture(Engine::Transform& parent, std::string_view path) {
    Engine::Transform* found = parent.Find(path);
    return found ? found->GetSceneObject().GetComponent<Engine::UITexture>() : nullptr;
}

// The save marker and the summary's tag stand at a slant of 30° to 85° in steps of 5°.
float RandomTurn() {
    // The 85° limit above needs the upper bound left out: 17 × 5 = 85, while 18 would give 90.
    return 5.0f * static_cast<float>(Engine::Runtime::Get().GetRandom().Range(6, 18));
}

// Drops empty records, so code walking the result can dereference each row untested. The rows
// share ownership with the table. The cast is unchecked and relies on this table holding
// PlotTreeTable records. No table gives an empty list.
std::vector<PlotRow> TableRows() {
    std::vector<PlotRow> rows;
    if (const auto* records = Kestrel::ConfigDataManager::GetDataArrByName<PlotTreeTable>())
        for (const auto& record : *records)
            if (record) rows.push_back(std::static_pointer_cast<const PlotTreeTable>(record));
    return rows;
}

size_t CountOfKind(const std::vector<PlotRow>& rows, uint32_t plotType) {
    return static_cast<size_t>(std::count_if(
        rows.begin(), rows.end(), [plotType](const PlotRow& row) { return row->plotType == plotType; }));
}

// Topics of the collection: those above 100 are never held.
size_t CollectableTopics() {
    // The loop adds a bool, 1 or 0, per record; the null test stands first so that an empty
    // record's id is never read.
    size_t n = 0;
    if (const auto* records = Kestrel::ConfigDataManager::GetDataArrByName<TopicTable>())
        for (const auto& record : *records) n += record && !ZephHelper::IsDontNeedInBagTopic(record->id);
    return n;
}

// An unknown id gives an empty name, so a hint line then shows its number alone.
std::string TopicName(uint32_t id) {
    const auto row = TableService::GetTopicTable(id);
    return row ? std::string(LocalizationService::GetTopicName(*row)) : std::string();
}

std::string TextWord(uint32_t id) {
    const auto row = TableService::GetTextTable(id);
    return row ? std::string(LocalizationService::GetTextWord(*row)) : std::string();
}

}  // namespace

// The listing must be built first, because the tabs, the statistics and the day summaries all read
// it. Rows must come with parents before children, since a node is placed from the position its
// parent already has. FinishLinks waits until all nodes exist.
void UIPlotTree::InitTree() {
    const std::vector<PlotRow> table = TableRows();
    listing.Build(table, newestDay, SaveService::SystemSave());
    newestPlotId = listing.newestPlotId;
    BuildTabs();
    FillStatistics(table);
    treeInteractiveDic.clear();
    // Starts on the lower side because each day node flips the sign before use: the first day gets
    // 400, the second -400, the third 400 again.
    dayPosY = -defaultDaySpanY;
    Engine::Transform* view = nodeScrollView ? &nodeScrollView->GetTransform() : nullptr;
    for (const PlotRow& row : listing.rows) {
        const bool opened = SaveService::SystemSave().CheckPlotOpened(row->id);
        // MakeNodeObject uses the scroll view without testing it, so no view means no nodes. A row
        // whose object can't be made is skipped and stays out of the maps.
        Engine::SceneObject* object = view ? MakeNodeObject(*row, opened) : nullptr;
        if (!object) continue;
        auto& cell = object->GetOrAddComponent<UIInteractivePlot>();
        cell.id = row->id;
        cell.save = SaveService::ManualSave().GetSave(row->id);
        cell.plotTreeTable = row;
        // Must be set before PlaceNode, because SetEnding and SetDashedNode read it to tell an
        // open node from a locked one.
        cell.usable(opened);
        if (defaultPlotId == static_cast<int32_t>(row->id)) defaultInteractivePlot = &cell;
        // Entered by id so that later rows can find this cell as their parent.
        treeInteractiveDic[row->id] = &cell;
        if (row->nodeType == PlotTreeListing::kDayNode) {
            cell.isDay = true;
            // The flip must come before SetDay and PlaceNode, which take the column's side from
            // the sign of dayPosY.
            dayPosY = -dayPosY;
            SetDay(*row, cell);
            // The key counts from 0: day 1 is stored under 0. FinishLinks relies on this to find a
            // node's own day and the next one.
            dayInteractiveDic[static_cast<int32_t>(row->day) - 1] = &cell;
        }
        PlaceNode(cell, *row, opened);
        RegisterAllEvent(cell);
        interactiveList.emplace_back(&cell);
    }
    FinishLinks();
}

// Null when the template is missing or can't be copied.
Engine::SceneObject* UIPlotTree::MakeNodeObject(const PlotTreeTable& row, bool opened) {
    const bool isDay = row.nodeType == PlotTreeListing::kDayNode;
    // Locked comes before the node's kind, so a locked day is also made from the dashed template.
    Engine::SceneObject* source = !opened ? dashedNode.Get() : isDay ? day.Get() : node.Get();
    if (!source) return nullptr;
    Engine::SceneObject* object =
        Engine::Runtime::Get().GetTemplates().Clone(*source, &nodeScrollView->GetTransform());
    if (!object) return nullptr;
    object->SetName(std::to_string(row.id) + KindName(row));
    object->SetActive(true);
    object->GetTransform().SetLocalScale(Engine::Vector3::One() * (isDay ? 1.0f : defaultNodeScale));
    return object;
}

// Finds the position and the pad links through SetNode, then, for nodes other than days, the text,
// the hint and the save marker. A day's labels are already filled by SetDay.
void UIPlotTree::PlaceNode(UIInteractivePlot& cell, const PlotTreeTable& row, bool opened) {
    Engine::Transform& transform = cell.GetTransform();
    const std::vector<uint32_t> parents = PlotTreeListing::SplitIds(row.parentId);
    std::array<UIInteractive*, 4> links{};
    // Kept only by a row without parents, such as a root: x 0 at its column's height.
    Engine::Vector3 position{0, static_cast<float>(dayPosY), 0};
    if (parents.size() == 1) {
        position = SetNode(cell, parents.front(), links);
    } else if (parents.size() > 1) {
        // The highest parent on an upper column, the lowest on a lower one; each counted parent is
        // linked to the one counted before it.
        UIInteractivePlot* chosen = nullptr;
        // Parents are tied up and down in the order parentId lists them, so that order should
        // follow the column.
        UIInteractivePlot* previous = nullptr;
        uint32_t chosenId = 0;
        for (const uint32_t id : parents) {
            const auto found = treeInteractiveDic.find(id);
            UIInteractivePlot* parent = found == treeInteractiveDic.end() ? nullptr : found->second.Get();
            if (!parent) continue;
            // Columns fill toward the far side, so the parent furthest along is wanted: the
            // smallest y on an upper day, the largest on a lower one. With parents at 120 and 0 on
            // an upper day, 0 is chosen and a step of 120 puts the new node at -120, clear of
            // both.
            const float y = parent->GetTransform().LocalPosition().y;
            const float chosenY = chosen ? chosen->GetTransform().LocalPosition().y : 0;
            if (!chosen || (dayPosY > 0 && y < chosenY) || (dayPosY < 0 && y > chosenY)) {
                chosen = parent;
                chosenId = id;
            }
            if (previous) {
                if (dayPosY >= 1) {
                    parent->up = previous;
                    previous->down = parent;
                } else {
                    parent->down = previous;
                    previous->up = parent;
                }
            }
            previous = parent;
        }
        // If none of the parents has a cell, the first id still goes in, and GetParentInteractive
        // looks for an ancestor of it.
        position = SetNode(cell, chosen ? chosenId : parents.front(), links);
    }
    transform.SetLocalPosition(position);
    // Empty slots are passed over, so a left or right that stays null can be filled later by
    // FinishLinks.
    if (links[kUp]) cell.up = links[kUp];
    if (links[kRight]) cell.right = links[kRight];
    if (links[kDown]) cell.down = links[kDown];
    if (links[kLeft]) cell.left = links[kLeft];
    if (cell.isDay) {
        cell.scrollMode = EScrollMode::AutoLeft;
        return;
    }
    // Returns at once for an open node, so only locked ones get hints.
    SetDashedNode(cell);
    cell.scrollMode = position.x < 0 ? EScrollMode::Top : EScrollMode::AutoCenter;
    auto* button = transform.GetSceneObject().GetComponentInChildren<UILabelButton>(true);
    if (button && button->buttonMono)
        button->buttonMono->SetText(opened ? std::string(LocalizationService::GetPlotTreeName(row))
                                           : dashedText);
    // The test is on the save alone: without one, a node gets neither a click action nor the
    // marker.
    if (!cell.save) return;
    // The handler keeps a Ref and tests it at each click instead of holding a bare pointer to the
    // panel.
    if (button)
        button->RegisterMouseClick(*this, [self = Engine::Ref<UIPlotTree>(this)] {
            if (UIPlotTree* panel = self.Get()) panel->LoadSave();
        });
    if (!tagTemplate) return;
    Engine::SceneObject* tag = Engine::Runtime::Get().GetTemplates().Clone(*tagTemplate, &transform);
    if (!tag) return;
    tag->SetName("tag");
    tag->SetActive(true);
    tag->GetTransform().SetLocalScale(Engine::Vector3::One());
    // Measured in the node's own space: with the node scaled by 0.8, the marker stands 136 left of
    // its centre on the tree.
    tag->GetTransform().SetLocalPosition({-170, 0, 0});
    tag->GetTransform().SetLocalEulerAngles({0, 0, RandomTurn()});
}

// Sets the spacing and starting offset of the day's column. SetNode reads them for each following
// row until the next day node replaces them, so a day's row must come before its nodes.
void UIPlotTree::SetDay(const PlotTreeTable& row, UIInteractivePlot& cell) {
    Engine::Transform& transform = cell.GetTransform();
    dayDic[row.day] = &transform.GetSceneObject();
    // Indexing adds an empty list for a day that has none, which counts as 0.
    const size_t n = listing.dayMainLineDic[row.day].size() + listing.dayBranchDic[row.day].size();
    // Saved before it is overwritten: the connector arriving at this day is drawn with the
    // previous column's offset.
    lastNodeStartOffsetY = nodeStartOffsetY;
    nodeSpanY = n <= 6 ? 120 : 100;
    // Centres the column on y 0. With 5 nodes, 400 - 120 × 4 / 2 = 160, negated on an upper day,
    // so the first node stands at 400 - 160 = 240 and the last at -240. With 8 nodes the span is
    // 100 and the offset 50, so the column runs from 350 to -350.
    nodeStartOffsetY = defaultDaySpanY - static_cast<float>(nodeSpanY) * (static_cast<float>(n) - 1) / 2;
    if (dayPosY > 0) nodeStartOffsetY = -nodeStartOffsetY;
    if (Engine::UILabel* name = Label(transform, "name")) {
        name->SetColor(Engine::Color::White());
        name->SetText(LocalizationService::GetUIText(kDayNameText, {std::to_string(row.day)}));
    }
    if (Engine::UILabel* title = Label(transform, "title")) {
        title->SetColor(Engine::Color::White());
        title->SetText(std::string(LocalizationService::GetPlotTreeName(row)));
        title->GetTransform().SetLocalPosition({100, dayPosY > 0 ? -30.0f : 30.0f, 0});
    }
    Engine::Transform* reasoning = transform.Find("reasoning");
    // An id of 0 means the day has no summary to show, and its box is hidden.
    const uint32_t summary =
        PlotDaySummary::TextId(row.day, newestDay, newestPlotId, SaveService::Instance());
    if (reasoning) reasoning->GetSceneObject().SetActive(summary != 0);
    if (summary == 0 || !reasoning) return;
    // The cell keeps the text without colour codes; the label gets a coloured copy.
    cell.reasoningText = ZephHelper::IndentText(TextWord(summary));
    Engine::UILabel* content = Label(*reasoning, "content");
    if (content) {
        content->SetText(ZephHelper::FormatColorText(cell.reasoningText, ZephConfig::uiLabelNormalColor,
                                                     ZephConfig::uiWordFocusColor));
        // The height is read just below, so the label has to take in the new text first.
        content->UpdateNow();
    }
    const int height = (content ? content->Height() : 0) + 80;
    if (auto* box = reasoning->GetSceneObject().GetComponent<Engine::UITexture>()) box->SetHeight(height);
    // On an upper day the box hangs 60 below the node. On a lower day it is raised by its own
    // height: a box of 300 goes to 360, so its foot stays 60 above the node.
    reasoning->SetLocalPosition({-95, dayPosY > 0 ? -60.0f : static_cast<float>(height) + 60, 0});
    if (Engine::Transform* tag = reasoning->Find("tag")) tag->SetLocalEulerAngles({0, 0, RandomTurn()});
}

// Besides returning the position, this draws the connector and sets the parent's links directly,
// while the cell's own go out through links. The order of the cases matters: days first, then the
// first node under a day, endings, main line and branches. With no parent or ancestor placed, the
// node lands at the origin with no connector.
Engine::Vector3 UIPlotTree::SetNode(UIInteractivePlot& cell, uint32_t parentId,
                                    std::array<UIInteractive*, 4>& links) {
    UIInteractivePlot* parent = GetParentInteractive(parentId);
    if (!parent) return Engine::Vector3::Zero();
    const PlotTreeTable& row = *cell.plotTreeTable;
    Engine::Vector3 p = parent->GetTransform().LocalPosition();
    const bool up = dayPosY > 0;
    // The step to the next node of the column: down on an upper day, up on a lower one.
    const float s = static_cast<float>(up ? -nodeSpanY : nodeSpanY);
    if (row.nodeType == PlotTreeListing::kDayNode) {
        // Joins the previous column's end to this day. From a parent at -240 with an old offset of
        // -160, the middle is -320, halfway to -400. MakeLine shrinks folds to 0.6, so the height
        // is divided by that first: (160 + 4) / 0.6 = 273.3, rounded up to 274.
        MakeLine(row, up ? "折线左上" : "折线左下",
                 {p.x + 223, p.y + lastNodeStartOffsetY / 2 + (up ? 4.0f : -6.0f), p.z}, 1237,
                 static_cast<int>(std::ceil((std::fabs(lastNodeStartOffsetY) + 4) / defaultFoldLineScale)),
                 0);
        // Only the way back is set here; the way forward, from the earlier day's nodes, comes from
        // FinishLinks.
        links[kLeft] = parent;
        return {p.x + 680, p.y > 0 ? 400.0f : -400.0f, p.z};
    }
    if (parent->isDay) {
        // Reference edge of the column: this first node stands 140 to its right, and a branch from
        // it stands another 100 further, at 240.
        nodeStartX = p.x + 540;
        MakeLine(row, up ? "折线右上" : "折线右下",
                 {p.x + 321, p.y + nodeStartOffsetY / 2 + (up ? 4.0f : -7.0f), p.z}, 755,
                 static_cast<int>(std::ceil((std::fabs(nodeStartOffsetY) + 4) / defaultFoldLineScale)), 0);
        // The first node gets no left link here; FinishLinks points it back to its day.
        parent->right = &cell;
        return {p.x + 680, p.y + nodeStartOffsetY, p.z};
    }
    // Tested before the shift below, so an ending is placed from its parent's true position.
    if (PlotTreeListing::IsEnding(row)) return SetEnding(cell, *parent, parentId, p, links);
    // Brings a merging node back into line: from a branch parent at nodeStartX + 240, the x
    // becomes nodeStartX + 140, where the main line stands.
    if (PlotTreeListing::SplitIds(row.parentId).size() > 1) p.x += p.x > nodeStartX ? -100.0f : 100.0f;
    const auto linkAsMainLine = [&] {
        // The pad follows the screen: on an upper day the parent is above its child, on a lower
        // day below it. Both ends are set together.
        if (dayPosY <= 0) {
            links[kDown] = parent;
            parent->up = &cell;
        } else {
            links[kUp] = parent;
            parent->down = &cell;
        }
    };
    if (row.plotType == PlotTreeListing::kMainLine) {
        // The strip is turned by 90°, so its width of 110 becomes the vertical length. It is
        // centred half a step from the parent: 180 for a parent at 240 and a child at 120.
        MakeLine(row, "竖线", {p.x - 140, p.y + s / 2, p.z}, 110, 15, 90);
        linkAsMainLine();
        return {p.x, p.y + s, p.z};
    }
    // The number of branches under this parent decides the slots, through the remainder of the
    // row's id. With two branches, 502 and 503, 502 % 2 = 0 takes the next place and 503 % 2 = 1
    // the one after. Neighbouring ids are what keeps them apart.
    const auto& siblings = listing.treeChildDic[parentId];
    const auto b =
        static_cast<uint32_t>(std::count_if(siblings.begin(), siblings.end(), [](const PlotRow& r) {
            return r->plotType == PlotTreeListing::kBranch;
        }));
    // Guards the remainder against dividing by zero when no branch is listed under this parent.
    const uint32_t k = b == 0 ? 0 : row.id % b;
    // Half a step back from the branch, with 3 units of trim. On an upper day with a span of 120
    // it is -3 + 60 = 57, so the line of the first slot is centred at p.y + 57 - 120 = p.y - 63.
    const float v = (dayPosY <= 0 ? 3.0f : -3.0f) - s / 2;
    const std::string fold = dayPosY <= 0 ? "折线左上" : "折线左下";
    const int height = nodeSpanY + 100;
    if (k == 0) {
        MakeLine(row, fold, {p.x - 100, p.y + v + s, p.z}, 160, height, 0);
        linkAsMainLine();
        return {p.x + 100, p.y + s, p.z};
    }
    if (k == 1) {
        // Two steps away, and not tied up or down to the parent, whose link in that direction
        // belongs to the nearer node.
        MakeLine(row, fold, {p.x - 100, p.y + v + 2 * s, p.z}, 160, height, 0);
        return {p.x + 100, p.y + 2 * s, p.z};
    }
    MakeLine(row, fold, {p.x - 100, p.y + v, p.z}, 160, height, 0);
    return {p.x + 100, p.y + s, p.z};
}

// A lone ending stands level with its parent, 350 to the right; a pair splits 40 above and 40
// below. The cell also keeps both buttons and its connector.
Engine::Vector3 UIPlotTree::SetEnding(UIInteractivePlot& cell, UIInteractivePlot& parent, uint32_t parentId,
                                      Engine::Vector3 p, std::array<UIInteractive*, 4>& links) {
    const PlotTreeTable& row = *cell.plotTreeTable;
    auto* own = cell.GetSceneObject().GetComponentInChildren<UILabelButton>(true);
    // A locked ending keeps its template's style, so its look doesn't tell the kind. Types other
    // than 3 share the HE style.
    if (own && cell.usable())
        own->buttonStyle = row.plotType == 3 ? EButtonStyle::剧情BE节点 : EButtonStyle::剧情HE节点;
    std::vector<uint32_t> endings;
    for (const PlotRow& sibling : listing.treeChildDic[parentId])
        if (PlotTreeListing::IsEnding(*sibling)) endings.push_back(sibling->id);
    cell.selfButton = own;
    cell.parentButton = parent.GetSceneObject().GetComponentInChildren<UILabelButton>(true);
    Engine::Vector3 position = p;
    Engine::Transform* line = nullptr;
    if (endings.size() < 2) {
        line = MakeLine(row, "竖线", {p.x + 175, p.y, p.z}, 60, 15, 0);
        links[kLeft] = &parent;
        parent.right = &cell;
        position = {p.x + defaultLeafX, p.y, p.z};
    } else {
        // Holds the first ending beside this one; for a pair, that is its partner.
        uint32_t other = 0;
        for (const uint32_t id : endings)
            if (id != row.id) {
                other = id;
                break;
            }
        // For a pair, the even id goes above and the odd one below, so the two ids need different
        // parity. The parent's right link leads to the upper one.
        const uint32_t k = row.id % static_cast<uint32_t>(endings.size());
        if (k == 0) {
            line = MakeLine(row, "折线左上", {p.x + 185, p.y + 25, p.z}, 60, 80, 0);
            links[kLeft] = &parent;
            parent.right = &cell;
            // Only the id is kept, because the partner may not be placed yet; FinishLinks turns it
            // into a link.
            cell.bottomLeafId = other;
            position = {p.x + defaultLeafX, p.y + 40, p.z};
        } else if (k == 1) {
            line = MakeLine(row, "折线左下", {p.x + 185, p.y - 25, p.z}, 60, 80, 0);
            links[kLeft] = &parent;
            cell.upLeafId = other;
            position = {p.x + defaultLeafX, p.y - 40, p.z};
        }
        // Both endings share one short stem out of the parent. It is named after the parent so
        // that the second ending finds it and draws no other.
        const std::string stemName = row.parentId + "叶茎连线";
        if (!ZephHelper::FindChildNode(&nodeScrollView->GetTransform(), stemName))
            if (Engine::Transform* stem = MakeLine(row, "竖线", {p.x + 160, p.y, p.z}, 30, 15, 0))
                stem->GetSceneObject().SetName(stemName);
    }
    cell.parentLinkLine = line;
    return position;
}

// Copies go under the scroll view, so they move with the nodes. Width and height are set before
// scaling: a fold of 755 measures 453 on the tree. Null when the template, the view or the copy is
// missing.
Engine::Transform* UIPlotTree::MakeLine(const PlotTreeTable& row, const std::string& templateName,
                                        Engine::Vector3 position, int width, int height, float turn) {
    Engine::Transform* source = lineTopNode ? lineTopNode->Find(templateName) : nullptr;
    if (!source || !nodeScrollView) return nullptr;
    Engine::SceneObject* line = Engine::Runtime::Get().GetTemplates().Clone(source->GetSceneObject(),
                                                                            &nodeScrollView->GetTransform());
    if (!line) return nullptr;
    line->SetName(std::to_string(row.id) + "连线" + row.parentId + "(" + templateName + ")");
    line->SetActive(true);
    Engine::Transform& transform = line->GetTransform();
    transform.SetLocalPosition(position);
    const bool fold = templateName.find("折线") != std::string::npos;
    transform.SetLocalScale(Engine::Vector3::One() * (fold ? defaultFoldLineScale : 1.0f));
    transform.SetLocalEulerAngles({0, 0, turn});
    if (auto* texture = line->GetComponent<Engine::UITexture>()) texture->SetDimensions(width, height);
    return &transform;
}

// A hint comes from topics, from a text, or both. They write to the same label, so the text,
// coming second, replaces the topic list.
void UIPlotTree::SetDashedNode(UIInteractivePlot& cell) {
    const PlotTreeTable& row = *cell.plotTreeTable;
    if (cell.usable()) return;
    Engine::Transform& transform = cell.GetTransform();
    Engine::UILabel* tip = Label(transform, "tip");
    // The field is only tested for being filled; its ids are not read here.
    if (!row.relativeNode.empty()) {
        std::vector<uint32_t> topics;
        // EDay runs one ahead of the table's day: day 1 is the value 2, which BuildTabs likewise
        // maps to tab 0.
        if (row.tipReasoning == 1 && ZephConfig::reasoningData)
            if (const auto config = ZephConfig::reasoningData->GetConfig(static_cast<EDay>(row.day + 1)))
                for (const auto& part : config->parts)
                    for (const auto& question :
                         part ? part->reasoningQuestions : decltype(part->reasoningQuestions){})
                        for (const auto& topic : question ? question->reasoningTopicList
                                                          : decltype(question->reasoningTopicList){})
                            if (topic && topic->isAnswer)
                                topics.push_back(static_cast<uint32_t>(topic->topicId));
        // Added after the answers in one numbered list; an id found in both sources appears twice.
        for (const uint32_t id : PlotTreeListing::SplitIds(row.tipTopic)) topics.push_back(id);
        if (!topics.empty()) {
            cell.hasTip = true;
            std::string text(LocalizationService::GetUIText(kTopicHintText));
            for (size_t k = 0; k < topics.size(); ++k)
                text += "\r\n" + std::to_string(k + 1) + ". " + TopicName(topics[k]);
            if (tip) {
                tip->SetColor(ZephConfig::uiLabelFocusColor);
                tip->SetText(text);
                const bool below = dayPosY < 0;
                // On a lower day the text is anchored at its foot, so longer lists grow upward.
                if (below) tip->SetPivot(Engine::UIPivot::Bottom);
                tip->GetTransform().SetLocalPosition({400, below ? -25.0f : 25.0f, 0});
            }
        }
    }
    if (row.tipTextId != 0) {
        cell.hasTip = true;
        if (tip) {
            tip->SetText(TextWord(row.tipTextId));
            tip->GetSceneObject().SetActive(false);
        }
    }
    // Each locked node of this group keeps the ids of the other three: 502 gets 501, 503 and 504.
    static constexpr uint32_t kGroup[] = {501, 502, 503, 504};
    if (std::find(std::begin(kGroup), std::end(kGroup), row.id) != std::end(kGroup))
        for (const uint32_t id : kGroup)
            if (id != row.id) cell.tipRelativeNodeIdArr.push_back(id);
}

// Gives the parent's cell or, if it has none on the tree, the first ancestor found by following
// parentId upward through the table. The parent chains must not loop, or the search would not end.
UIInteractivePlot* UIPlotTree::GetParentInteractive(uint32_t parentId) const {
    if (const auto found = treeInteractiveDic.find(parentId); found != treeInteractiveDic.end()) {
        UIInteractivePlot* cell = found->second.Get();
        if (!cell) return nullptr;
        // A child of this name with its own interactive cell stands in for the outer one.
        if (Engine::Transform* dashed = ZephHelper::FindChildNode(&cell->GetTransform(), "dashedNode"))
            if (auto* inner = dashed->GetSceneObject().GetComponent<UIInteractivePlot>()) return inner;
        return cell;
    }
    const auto row = TableService::GetPlotTreeTable(parentId);
    if (!row) return nullptr;
    for (const uint32_t id : PlotTreeListing::SplitIds(row->parentId))
        if (UIInteractivePlot* found = GetParentInteractive(id)) return found;
    return nullptr;
}

// Runs last because links may lead to cells made later, such as the next day or an ending's
// partner. Left and right are filled only where still empty, while an ending's partner link
// replaces any up or down already set.
void UIPlotTree::FinishLinks() {
    const auto dayCell = [&](int32_t index) -> UIInteractivePlot* {
        const auto found = dayInteractiveDic.find(index);
        return found == dayInteractiveDic.end() ? nullptr : found->second.Get();
    };
    for (const auto& entry : interactiveList) {
        UIInteractivePlot* cell = entry.Get();
        if (!cell || cell->isDay) continue;
        const auto dayNumber = static_cast<int32_t>(cell->plotTreeTable->day);
        // Keys are a day less one: a node of day 3 finds its own day under 2 and the next under 3.
        // On the last day right stays empty.
        if (!cell->left)
            if (UIInteractivePlot* own = dayCell(dayNumber - 1)) cell->left = own;
        if (!cell->right)
            if (UIInteractivePlot* next = dayCell(dayNumber)) cell->right = next;
        if (cell->bottomLeafId != 0)
            if (const auto found = treeInteractiveDic.find(cell->bottomLeafId);
                found != treeInteractiveDic.end())
                cell->down = found->second.Get();
        if (cell->upLeafId != 0)
            if (const auto found = treeInteractiveDic.find(cell->upLeafId); found != treeInteractiveDic.end())
                cell->up = found->second.Get();
    }
    if (Engine::UIScrollView* view = nodeScrollView.Get()) view->ResetPosition();
    if (Engine::UIScrollBar* bar = nodeScrollBar.Get()) bar->SetValue(0);
    std::vector<UIInteractive*> cells;
    for (const auto& entry : interactiveList)
        if (UIInteractivePlot* cell = entry.Get()) cells.push_back(cell);
    InteractiveUIInit(cells, false);
}

// The first number counts rows of that kind in the listing, without testing whether they were
// reached; the second counts the whole table.
void UIPlotTree::FillStatistics(const std::vector<PlotRow>& table) {
    Engine::UIGrid* grid = statisticsGrid.Get();
    if (!grid) return;
    const auto counted = [](uint32_t format, size_t n, size_t total) {
        return LocalizationService::GetUIText(format, {std::to_string(n), std::to_string(total)});
    };
    const auto endings = [&](uint32_t format, uint32_t kind) {
        return counted(format, CountOfKind(listing.rows, kind), CountOfKind(table, kind));
    };
    const std::pair<const char*, std::string> rows[] = {
        {"话题", counted(kTopicStatText, SaveService::SystemSave().TopicIdList.size(), CollectableTopics())},
        {"BE", endings(kBEStatText, PlotTreeListing::kBEEnding)},
        {"TE", endings(kTEStatText, PlotTreeListing::kTEEnding)},
        {"HE", endings(kHEStatText, PlotTreeListing::kHEEnding)}};
    for (const auto& [name, text] : rows)
        if (Engine::UILabel* label = Label(grid->GetTransform(), name)) {
            label->SetText(text);
            // The text is filled in even though the row is hidden, so showing it later needs no
            // new count.
            label->GetSceneObject().SetActive(false);
        }
    grid->Reposition();
}

// Sorts a copy by id, leaving the listing's own order alone. Tab i belongs to the i-th day row, so
// ids must rise with the days.
void UIPlotTree::BuildTabs() {
    std::vector<PlotRow> days = listing.dayRows;
    std::sort(days.begin(), days.end(), [](const PlotRow& a, const PlotRow& b) { return a->id < b->id; });
    maxTabIndex = static_cast<int32_t>(days.size()) - 1;
    tabArr.clear();
    Engine::Transform* grid = tabGrid ? &tabGrid->GetTransform() : nullptr;
    // Stops at the newest day even if more day rows are listed, and makes no tabs when the
    // template or the grid is missing.
    for (int32_t i = 0; i < newestDay && i < static_cast<int32_t>(days.size()) && tab && grid; ++i) {
        const int32_t n = i + 1;
        Engine::SceneObject* copy = Engine::Runtime::Get().GetTemplates().Clone(*tab, grid);
        if (!copy) continue;
        copy->SetName("第" + std::to_string(n) + "天");
        copy->SetActive(true);
        copy->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
        TextureService& textures = TextureService::Instance();
        const std::string number = std::to_string(n);
        // The pickOn face takes its number from the day before: tab 3 uses 3-1, 3-2 and 2-7. A
        // picture that can't be loaded leaves the template's own in place.
        const std::pair<const char*, std::string> faces[] = {
            {"normal", "隔天/" + number + "-1.png"},
            {"focus", "隔天/" + number + "-2.png"},
            {"pickOn", "隔天/" + std::to_string(n - 1) + "-7.png"}};
        for (const auto& [child, path] : faces)
            if (Engine::UITexture* face = Texture(copy->GetTransform(), child))
                if (auto picture = textures.LoadTextureRelative(path)) face->SetTexture(std::move(picture));
        auto& cell = copy->GetOrAddComponent<UIInteractive>();
        // The tab carries its day node's id, which ties it to the node of the same id in the tree.
        cell.id = days[static_cast<size_t>(i)]->id;
        cell.scrollMode = EScrollMode::AutoCenter;
        if (auto* button = copy->GetComponent<UIZephButton>())
            button->RegisterMouseEventWithArgs(
                *this, [self = Engine::Ref<UIPlotTree>(this)](Engine::SceneObject* obj) {
                    if (UIPlotTree* panel = self.Get()) panel->ClickTab(obj);
                });
        // The two maps are inverses, id to index and index to cell, and must be filled together.
        tabIndexDic[cell.id] = i;
        tabInteractiveDic[i] = &cell;
        tabArr.emplace_back(copy);
    }
    if (Engine::UIGrid* g = tabGrid.Get()) g->Reposition();
    if (Engine::UIScrollView* view = tabScrollView.Get()) view->ResetPosition();
    const auto onClick = [self = Engine::Ref<UIPlotTree>(this)](Engine::SceneObject* button,
                                                                void (UIPlotTree::*action)()) {
        if (!button) return;
        // Assigns the whole list instead of adding to it, so the button is left with this one
        // action.
        Engine::UIEventTrigger::Get(*button).onClick = {
            Engine::UIEventDelegate::Function([self, action](Engine::SceneObject&) {
                if (UIPlotTree* panel = self.Get()) (panel->*action)();
            })};
    };
    onClick(tabBtnDown.Get(), &UIPlotTree::DisplayTab);
    onClick(tabBtnLeft.Get(), &UIPlotTree::LeftTab);
    onClick(tabBtnRight.Get(), &UIPlotTree::RightTab);
    // EDay 2 is the first day and gives tab 0. With None, initTabIndex keeps the value it had.
    if (currentDay != EDay::None) initTabIndex = static_cast<int32_t>(currentDay) - 2;
}

}  // namespace Zeph
