/*
 * Drives a page of two columns: the characters met on the left, the chosen one's topics and
 * records on the right. Init collects the characters from the save and makes a label for each;
 * Open gives the focus to one of them. Focus changes pass through the HandleUIInteractive
 * overloads, and PickOn and EndPickOn then act by the kind of cell. isViewingInfo tells which
 * column has the focus, while currentInteractiveLeft remembers the chosen character as the focus
 * moves to its topics. SetViewInfo switches between the columns and keeps these fields in step.
 */
#include "screens/collections/UIRole.h"

#include <algorithm>
#include <string>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "screens/collections/CollectionNodes.h"
#include "screens/system/UISystem.h"
#include "ui/HandleInput.h"
#include "ui/InputService.h"
#include "ui/focus/UIInteractiveRecord.h"
#include "ui/focus/UIInteractiveTopic.h"
#include "ui/widgets/describe/UIDescribe.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

constexpr int kRecordBoxWidth = 600;
constexpr int kRecordBoxHeight = 440;
constexpr int kRecordFontSize = 25;
constexpr int kRecordScrollRate = 10;

using CollectionNodes::Child;

}  // namespace

const Engine::ClassInfo& UIRole::StaticClass() {
    static const auto info = Engine::ComponentClass<UIRole>("Zeph.UIRole")
                                 .Base<UISystemChild>()
                                 .Field<&UIRole::labelRole>("labelRole")
                                 .Field<&UIRole::labelItem>("labelItem")
                                 .Field<&UIRole::labelGrid>("labelGrid")
                                 .Field<&UIRole::topicParent>("topicParent")
                                 .Field<&UIRole::topicItem>("topicItem")
                                 .Field<&UIRole::leftBtn>("leftBtn")
                                 .Field<&UIRole::rightBtn>("rightBtn")
                                 .Field<&UIRole::topicCount>("topicCount")
                                 .Field<&UIRole::topicPage>("topicPage")
                                 .Field<&UIRole::headIcon>("headIcon")
                                 .Build();
    return *info;
}

void UIRole::Init(const std::vector<std::any>& data) {
    customFocusScale = 1;
    UISystemChild::Init(data);
    isAlphabetLanguage = !SaveService::IsBoxLanguage();
    if (Engine::SceneObject* content = Child(GetSceneObject(), "topic/content"))
        topicContent = content->GetComponent<Engine::UILabel>();
    if (Engine::Transform* box = GetTransform().Find("record/content")) {
        // Over the menu's own draw panel, whose depth the panel service has set by now.
        const Engine::UIPanel* menuPanel = parentUI ? parentUI->basePanel() : nullptr;
        // One above the panel's depth, so 12 gives 13. Without a panel the parent's own depth is
        // the base, and without a parent 0, which gives 1.
        const int depth = (menuPanel ? menuPanel->Depth() : parentUI ? parentUI->depth : 0) + 1;
        recordDescribe = CreateDescribe(*box, depth, kRecordBoxWidth, kRecordBoxHeight, kRecordFontSize, 0,
                                        true, false, false, EDescribeBgStyle::None, nullptr, false, 0);
        if (UIDescribe* describe = recordDescribe.Get())
            if (ZephLabelMono* text = describe->describeLabel.Get())
                text->SetDefaultColor(Engine::Color{1, 1, 1, 1});
    }

    const RoleGroups::Collected met = RoleGroups::Collect(SaveService::SystemSave());
    allTopicTable = met.topics;
    // With nobody met there is nothing to turn or count, so the buttons, both lines and the record
    // strip are hidden and no page handlers are registered.
    if (met.groups.empty()) {
        for (Engine::Ref<UIZephButton>* button : {&leftBtn, &rightBtn})
            if (UIZephButton* b = button->Get()) b->GetSceneObject().SetActive(false);
        for (Engine::Ref<Engine::UILabel>* line : {&topicCount, &topicPage})
            if (Engine::UILabel* l = line->Get()) l->GetSceneObject().SetActive(false);
        if (Engine::SceneObject* selection = Child(GetSceneObject(), "record/selection"))
            selection->SetActive(false);
    } else {
        for (size_t k = 0; k < met.groups.size(); ++k) CreateLabel(met.groups[k], static_cast<int>(k));
        // Runs after the labels are all in the grid, so they are laid out together.
        if (Engine::UIGrid* grid = labelGrid.Get()) grid->Reposition();
        roleTopicCountDic = RoleGroups::CountTopicRows();
        const Engine::Ref<UIRole> self(this);
        // The handlers hold a Ref and test it, so a click does nothing once the Ref no longer
        // yields the page.
        if (UIZephButton* left = leftBtn.Get())
            left->RegisterMouseEvent(*this, [self] {
                if (UIRole* page = self.Get()) page->LeftTopicPage();
            });
        if (UIZephButton* right = rightBtn.Get())
            right->RegisterMouseEvent(*this, [self] {
                if (UIRole* page = self.Get()) page->RightTopicPage();
            });
    }
    Close();
}

// index is the label's row. It sets the stripe here and is stored in the cell's y, from which
// EndPickOn works out the same stripe again.
void UIRole::CreateLabel(uint32_t group, int index) {
    Engine::UIGrid* grid = labelGrid.Get();
    Engine::SceneObject* label = CollectionNodes::Copy(
        labelItem.Get(), grid ? &grid->GetTransform() : nullptr, std::to_string(group), {0, 0, 0});
    if (!label) return;
    std::string word;
    // The couple is a group of its own and takes its name from the interface texts, not from the
    // character table. A group that has no table row either gets an empty label.
    if (group == RoleGroups::kCouple) {
        word = LocalizationService::GetUIText(kCoupleText);
    } else if (const auto row = TableService::GetCharacterTable(group)) {
        word = SaveService::IsBoxLanguage() ? LocalizationService::GetCharacterFullName(*row)
                                            : std::string(LocalizationService::GetCharacterName(*row));
    }
    if (Engine::SceneObject* text = Child(*label, "word"))
        if (auto* l = text->GetComponent<Engine::UILabel>()) l->SetText(word);
    if (auto* sprite = label->GetComponent<Engine::UISprite>())
        sprite->SetSpriteName(index % 2 == 0 ? "tabA" : "tabB");
    auto& cell = label->GetOrAddComponent<UIInteractive>();
    cell.id = group;
    // The labels form a single column, so only y differs between them.
    cell.x = 0;
    cell.y = index;
    RegisterAllEvent(cell);
    interactiveLabelList.emplace_back(&cell);
    FollowRedDot(label->GetTransform(), "roleLabel" + std::to_string(group), 0);
}

void UIRole::Open() {
    UISystemChild::Open();
    if (Engine::SceneObject* column = labelRole.Get()) column->SetActive(true);
    if (Engine::UIGrid* grid = labelGrid.Get()) UISystem::LabelAnimation(grid->GetTransform(), kLabelSlideX);
    // Goes on only when no cell is current, so reopening the page keeps the earlier choice.
    if (NowUIInteractive() || interactiveLabelList.empty()) return;
    InteractiveUIInit(Cells(interactiveLabelList), false);
    // The focus starts on the label made last. With keyboard and mouse it is also used at once,
    // while a gamepad player stays on the labels until confirming.
    UIInteractive* last = interactiveLabelList.back().Get();
    SetNowUIInteractive(last, false);
    if (last && ZephConfig::kbMouseActive) last->Use();
}

void UIRole::Close() {
    UISystemChild::Close();
    if (Engine::SceneObject* column = labelRole.Get()) column->SetActive(false);
}

bool UIRole::HandlerClose() {
    // Only a gamepad has this middle step: the first cancel goes back to the labels and false
    // keeps the menu open, the next one returns true. With other input, cancel gives true straight
    // away.
    if (ZephConfig::handlerActive && isViewingInfo) {
        SetViewInfo(false);
        return false;
    }
    return true;
}

// The record and topic components are looked for first, as they decide the kind alone. A plain
// interactive part counts as a label only if it is in the label list, so other cells and null give
// None.
UIRole::Kind UIRole::KindOf(const Engine::SceneObject* obj) const {
    if (!obj) return Kind::None;
    if (obj->GetComponent<UIInteractiveRecord>()) return Kind::Record;
    if (obj->GetComponent<UIInteractiveTopic>()) return Kind::Topic;
    const auto* cell = obj->GetComponent<UIInteractive>();
    const bool label =
        cell && std::any_of(interactiveLabelList.begin(), interactiveLabelList.end(),
                            [cell](const Engine::Ref<UIInteractive>& l) { return l.Get() == cell; });
    return label ? Kind::Label : Kind::None;
}

void UIRole::PickOn(Engine::SceneObject* obj) {
    switch (KindOf(obj)) {
        case Kind::Label:
            // Labels and records are handled wholly by their own methods and do not reach the
            // base's pick, unlike topics and other objects.
            ChooseCharacter(*obj->GetComponent<UIInteractive>());
            return;
        case Kind::Record:
            PickRecord(*obj->GetComponent<UIInteractiveRecord>());
            return;
        case Kind::Topic: {
            UISystemChild::PickOn(obj);
            const auto* cell = obj->GetComponent<UIInteractiveTopic>();
            if (Engine::UILabel* content = topicContent.Get(); content && cell->topicTable())
                content->SetText(
                    ZephHelper::IndentText(LocalizationService::GetTopicDescribe(*cell->topicTable())));
            // Reading a topic counts as seeing it, so its red dot is cleared here.
            ClearRedDot(obj->GetTransform(), "topic" + std::to_string(cell->id));
            // Reset after ClearRedDot has read it, so a delay set earlier applies to one topic
            // only and the following ones clear at once.
            redDotDelay = 0;
            return;
        }
        case Kind::None:
            UISystemChild::PickOn(obj);
    }
}

void UIRole::EndPickOn(Engine::SceneObject* obj) {
    switch (KindOf(obj)) {
        case Kind::Topic:
            if (Engine::UILabel* content = topicContent.Get()) content->SetText("");
            break;
        case Kind::Record:
            // Empties the box, so the text of a record does not stay once it is left.
            if (UIDescribe* box = recordDescribe.Get()) box->SetInfo("", "", false);
            break;
        case Kind::Label: {
            // The row's parity gives the stripe from CreateLabel back: rows 0 and 2 get tabA, rows
            // 1 and 3 tabB.
            const int row = obj->GetComponent<UIInteractive>()->y;
            if (auto* sprite = obj->GetComponent<Engine::UISprite>())
                sprite->SetSpriteName(row % 2 == 0 ? "tabA" : "tabB");
            if (Engine::SceneObject* arrow = Child(*obj, "arrowPickOn")) arrow->SetActive(false);
            if (Engine::SceneObject* dot = Child(*obj, "redDot"))
                if (auto* texture = dot->GetComponent<Engine::UITexture>())
                    texture->SetColor(Engine::Color{1, 1, 1, 1});
            // Returns instead of breaking, so the base's end of pick does not run for labels, just
            // as its pick did not.
            return;
        }
        case Kind::None:
            break;
    }
    UISystemChild::EndPickOn(obj);
}

void UIRole::OnTrigger(Engine::SceneObject* obj) {
    // Confirming matters only on a label, where it moves the focus to the topics; topics and
    // records already act when picked.
    if (KindOf(obj) != Kind::Label) return;
    AudioSystem::PlayEffect(kUseSound);
    SetViewInfo(true);
}

void UIRole::UIHoverOver(Engine::SceneObject* obj) {
    const UIInteractive* chosen = currentInteractiveLeft.Get();
    // The chosen label is already picked. Ignoring the pointer over it, and in UIHoverOut when it
    // leaves, keeps its look and its topics in place.
    if (chosen && obj == &chosen->GetSceneObject()) return;
    UISystemChild::UIHoverOver(obj);
}

void UIRole::UIHoverOut(Engine::SceneObject* obj) {
    const UIInteractive* chosen = currentInteractiveLeft.Get();
    if (chosen && obj == &chosen->GetSceneObject()) return;
    UISystemChild::UIHoverOut(obj);
}

UIInteractive* UIRole::HandleUIInteractive(EDirection direction) {
    // Without topics there is no second column to enter, so movement is left to the base.
    if (!interactiveTopicList.empty()) {
        if (direction == EDirection::向右 && !isViewingInfo) {
            SetViewInfo(true);
            return NowUIInteractive();
        }
        const UIInteractive* now = NowUIInteractive();
        // Only a topic in the first column, x 0, leads back to the labels; from x 1 the base moves
        // within the topics.
        if (direction == EDirection::向左 && isViewingInfo && now && now->x == 0 &&
            KindOf(&now->GetSceneObject()) == Kind::Topic) {
            SetViewInfo(false);
            return NowUIInteractive();
        }
    }
    return UISystemChild::HandleUIInteractive(direction);
}

void UIRole::HandleUIInteractive(UIInteractive* cell) {
    if (!cell) return;
    const Kind kind = KindOf(&cell->GetSceneObject());
    // Records take their own way and return before the current cell is replaced, so the steps
    // below do not end the look of a label or topic for them.
    if (kind == Kind::Record) {
        FocusRecord(*cell);
        return;
    }
    UIInteractive* old = NowUIInteractive();
    // Repeated focus on the same cell, or on a hidden or disabled one, changes nothing.
    if (cell == old || !cell->GetSceneObject().ActiveInHierarchy() || !cell->Enabled()) return;
    // Moving to a cell that is no topic ends the chosen label's look, unless it is that very
    // label. Moving from a label to a topic ends nothing, so the character stays marked; moving
    // from topic to topic ends the old topic.
    if (kind != Kind::Topic) {
        if (UIInteractive* chosen = currentInteractiveLeft.Get(); chosen && chosen != cell)
            chosen->EndPitchOn();
    } else if (old && KindOf(&old->GetSceneObject()) == Kind::Topic) {
        old->EndPitchOn();
    }
    SetNowUIInteractive(cell, false);
}

void UIRole::SetViewInfo(bool flag) {
    if (flag) {
        isViewingInfo = true;
        // The chosen character keeps its look while its topics are browsed.
        nowUIInteractive.Reset();
        InteractiveUIInit(Cells(interactiveTopicList), true);
    } else {
        InteractiveUIInit(Cells(interactiveLabelList), false);
        // Assigned directly and after the labels are set up again: the character is still chosen,
        // so it becomes current without being picked a second time.
        nowUIInteractive = currentInteractiveLeft;
        isViewingInfo = false;
    }
    if (UIInteractive* chosen = currentInteractiveLeft.Get())
        if (Engine::SceneObject* arrow = Child(chosen->GetSceneObject(), "arrowPickOn"))
            arrow->SetActive(!(ZephConfig::handlerActive && isViewingInfo));
}

void UIRole::LeftTopicPage() {
    TurnTopicPage(-1);
}

void UIRole::RightTopicPage() {
    TurnTopicPage(1);
}

void UIRole::TurnTopicPage(int offset) {
    SwitchTopicPage(offset);
    // The cells of the new page take the focus if the mouse is in use or the topics are being
    // browsed. A gamepad player still on the labels turns pages without losing the label.
    if (ZephConfig::kbMouseActive || isViewingInfo) {
        // The current cell may belong to the page just left, so it is dropped before the new list
        // is set up.
        nowUIInteractive.Reset();
        InteractiveUIInit(Cells(interactiveTopicList), true);
    }
}

void UIRole::OnFrame() {
    if (ZephConfig::MobileMode()) return;
    InputKey();
    if (InputService::CheckUIOK())
        if (UIInteractive* cell = NowUIInteractive()) cell->Use();
    // Reading the gamepad's own inputs makes it the active device.
    if (HandleInput::GetLTDown()) LeftTopicPage();
    if (HandleInput::GetRTDown()) RightTopicPage();
    if (HandleInput::GetYDown()) SwitchRecord(1);
    const float v = HandleInput::GetRightStickV();
    if (UIDescribe* box = recordDescribe.Get(); box && v != 0)
        box->Scroll(v * ZephConfig::RightStickScroll * kRecordScrollRate);
}

// Does nothing when the object has no redDot child or the page has no menu, so callers need not
// check.
void UIRole::FollowRedDot(Engine::Transform& owner, const std::string& key, float wait) {
    Engine::Transform* dot = owner.Find("redDot");
    UISystem* menu = ParentSystem();
    if (dot && menu) menu->ShowRedDot(key, &dot->GetSceneObject(), wait);
}

void UIRole::ClearRedDot(Engine::Transform& owner, const std::string& key) {
    // The saved flag is cleared first, so the menu is asked about the dot again only after the
    // change.
    SaveService::Instance().SetRedDot(key, false);
    FollowRedDot(owner, key, redDotDelay);
}

// Refs that no longer yield a cell are dropped and the order is kept, so the result can be shorter
// than the list and its indexes need not match.
std::vector<UIInteractive*> UIRole::Cells(const std::vector<Engine::Ref<UIInteractive>>& list) const {
    std::vector<UIInteractive*> cells;
    for (const auto& cell : list)
        if (cell) cells.push_back(cell.Get());
    return cells;
}

}  // namespace Zeph
