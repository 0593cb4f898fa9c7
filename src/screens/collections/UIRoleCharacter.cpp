// The chosen character's side of the characters page: portrait, topic pages and record strip.

#include <string>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/resources/TextureService.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "screens/collections/CollectionNodes.h"
#include "screens/collections/CollectionPages.h"
#include "screens/collections/UIRole.h"
#include "ui/focus/UIInteractiveRecord.h"
#include "ui/focus/UIInteractiveTopic.h"
#include "ui/widgets/describe/UIDescribe.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

using CollectionNodes::Child;
using CollectionNodes::ChildComponent;
using CollectionNodes::Copy;

// Colour put on the chosen row's dot while it lingers; ChooseCharacter has already cleared the
// save flag by then.
constexpr Engine::Color kChosenRedDot{0.8f, 0.286f, 0.286f, 1};

}  // namespace

// Makes a label the current character and rebuilds what depends on it. currentCharacter has to be
// set first, because InitRecordList reads it instead of taking an argument.
void UIRole::ChooseCharacter(UIInteractive& label) {
    currentInteractiveLeft = &label;
    currentCharacter = label.id;
    if (Engine::UILabel* content = topicContent.Get()) content->SetText("");
    Engine::SceneObject& object = label.GetSceneObject();
    if (auto* sprite = object.GetComponent<Engine::UISprite>()) sprite->SetSpriteName("tab选中");
    if (Engine::SceneObject* arrow = Child(object, "arrowPickOn")) arrow->SetActive(true);
    ShowPortrait(currentCharacter);

    const auto topics = RoleGroups::TopicsOf(allTopicTable, currentCharacter);
    if (Engine::UILabel* count = topicCount.Get())
        count->SetText(RoleGroups::CountLine(topics.size(), roleTopicCountDic, currentCharacter));
    // The pages are built before SwitchTopicPage, which indexes pageList. With a single page or
    // none, both page buttons are hidden.
    pageList = RoleGroups::TopicPages(topics, static_cast<size_t>(pageTopicCount), isAlphabetLanguage);
    pageCount = static_cast<int>(pageList.size());
    for (Engine::Ref<UIZephButton>* button : {&leftBtn, &rightBtn})
        if (UIZephButton* b = button->Get()) b->Display(pageCount > 1);
    // The index goes back to 0 because the previous character may have had more pages; the offset
    // of 0 then draws the first page without turning.
    currentPage = 0;
    SwitchTopicPage(0);
    InitRecordList();

    const std::string key = "roleLabel" + std::to_string(currentCharacter);
    // The flag is cleared before FollowRedDot is called, so what the dot shows after the delay is
    // the cleared state.
    SaveService::Instance().SetRedDot(key, false);
    if (Engine::SceneObject* dot = Child(object, "redDot"))
        if (auto* texture = dot->GetComponent<Engine::UITexture>()) texture->SetColor(kChosenRedDot);
    FollowRedDot(object.GetTransform(), key, redDotDelay);
    // A different delay set beforehand holds for one choice; the next one gets two seconds again.
    redDotDelay = 2;
}

// The couple group stands for no single character, so it takes a fixed picture name; other groups
// use the character's name as the file name.
void UIRole::ShowPortrait(uint32_t group) {
    Engine::UITexture* portrait = headIcon.Get();
    if (!portrait) return;
    const std::string name = group == RoleGroups::kCouple
                                 ? kCouplePortrait
                                 : ZephHelper::GetCharacterName(static_cast<int32_t>(group));
    portrait->SetTexture(TextureService::Instance().LoadTextureRelative("头像/" + name + ".png"));
}

// Redraws the topics after a page change. When Turn refuses, the topics on screen, the description
// and the page line all stay as they are.
void UIRole::SwitchTopicPage(int offset) {
    if (!CollectionPages::Turn(currentPage, pageCount, offset, leftBtn.Get(), rightBtn.Get())) return;
    ClearTopics();
    if (Engine::UILabel* content = topicContent.Get()) content->SetText("");
    CollectionPages::ShowPageLine(topicPage.Get(), currentPage, pageCount);
    // The index is cast to unsigned, so this relies on Turn returning true only when currentPage
    // lies inside pageList.
    const auto& page = pageList[static_cast<size_t>(currentPage)];
    for (size_t i = 0; i < page.size(); ++i) CreateTopic(page[i], static_cast<int>(i));
}

// Objects and list are emptied together, so that interactiveTopicList holds no cells of a page
// that is gone.
void UIRole::ClearTopics() {
    if (Engine::Transform* parent = topicParent.Get()) ZephHelper::DestroyChildrenImmediate(*parent);
    interactiveTopicList.clear();
}

// Fills the grid column by column, five topics to a column. Index 7 gives row 2 and column 1,
// placed at x 270 and y -108, or at x 300 in an alphabet language.
void UIRole::CreateTopic(const RoleGroups::Topic& topic, int index) {
    const int row = index % kTopicsPerColumn;
    const int column = index / kTopicsPerColumn;
    const float width = isAlphabetLanguage ? kAlphabetColumnWidth : kBoxColumnWidth;
    Engine::SceneObject* item =
        Copy(topicItem.Get(), topicParent.Get(), std::to_string(topic->id),
             {static_cast<float>(column) * width, -kTopicRowHeight * static_cast<float>(row), 0});
    if (!item) return;
    if (Engine::UILabel* word = ChildComponent<Engine::UILabel>(*item, "word")) {
        word->SetText(std::string(LocalizationService::GetTopicName(*topic)));
        // The highlight is sized from the printed text, so the word must be set first: a printed
        // width of 120 gives 145.
        if (Engine::SceneObject* bg = Child(*item, "bgPickOn"))
            if (auto* widget = bg->GetComponent<Engine::UIWidget>())
                widget->SetWidth(static_cast<int>(word->PrintedSize().x) + kWordMargin);
    }
    auto& cell = item->GetOrAddComponent<UIInteractiveTopic>();
    cell.id = topic->id;
    cell.x = column;
    cell.y = row;
    cell.topicTable(topic);
    RegisterAllEvent(cell);
    interactiveTopicList.emplace_back(&cell);
    FollowRedDot(item->GetTransform(), "topic" + std::to_string(topic->id), 0);
}

// Rebuilds the strip for currentCharacter: old slots go, new ones are made in order, and the first
// unlocked one takes the focus.
void UIRole::InitRecordList() {
    Engine::Transform* list = GetTransform().Find(kRecordList);
    if (list) ZephHelper::DestroyChildrenImmediate(*list);
    interactiveRecordList.clear();
    currentInteractiveRecord.Reset();
    // The slots of the character shown before are gone, and so is what they told.
    if (UIDescribe* box = recordDescribe.Get()) box->SetInfo("", "", false);
    const auto slots =
        RoleGroups::RecordSlots(RoleGroups::RecordGroup(currentCharacter), SaveService::SystemSave());
    const int count = static_cast<int>(slots.size());
    int unlocked = 0;
    for (const auto& slot : slots) {
        // The count is passed before it is raised, so it equals the cell's place among the
        // unlocked slots. For locked, unlocked, locked, unlocked the two cells get x 0 and 1.
        CreateRecordSlot(slot, count, unlocked);
        if (slot.unlocked) ++unlocked;
    }
    // The strip grows with all slots, locked ones included: four slots give 60 * 4 + 50 = 290.
    if (Engine::SceneObject* node = Child(GetSceneObject(), "record/selection/node"))
        if (auto* strip = node->GetComponent<Engine::UIWidget>())
            strip->SetWidth(static_cast<int>(kSlotSpacing) * count + kStripMargin);
    currentReordIndex = 0;
    // With every slot locked the list is empty, so nothing is focused and the text box stays
    // blank.
    if (!interactiveRecordList.empty()) HandleUIInteractive(interactiveRecordList.front().Get());
}

// Locked slots keep their number and place in the strip but get no cell, so SwitchRecord steps
// over them.
void UIRole::CreateRecordSlot(const RoleGroups::RecordSlot& slot, int count, int unlockedBefore) {
    Engine::SceneObject* source = Child(GetSceneObject(), kRecordTemplate);
    const std::string name =
        slot.unlocked ? std::to_string(slot.recordId) : "locked" + std::to_string(slot.number);
    Engine::SceneObject* copy =
        Copy(source, GetTransform().Find(kRecordList), name, {RoleGroups::SlotX(slot.number, count), 0, 0});
    if (!copy) return;
    Engine::UILabel* caption = ChildComponent<Engine::UILabel>(*copy, "text");
    if (caption)
        caption->SetText(std::string(RoleGroups::SlotCaption(slot.number, SaveService::IsChinese())));
    if (!slot.unlocked) {
        if (auto* sprite = copy->GetComponent<Engine::UISprite>()) {
            sprite->SetSpriteName("未激活");
            Engine::Color grey = ZephConfig::uiDisableColor;
            grey.a = kLockedSlotAlpha;
            sprite->SetColor(grey);
        }
        if (caption) caption->SetColor(ZephConfig::uiDesktopDisableColor);
        // Without its collider a locked slot takes no pointer hits, and the return below keeps it
        // out of interactiveRecordList.
        if (auto* collider = copy->GetComponent<Engine::UIBoxCollider>()) collider->SetEnabled(false);
        return;
    }
    auto& cell = copy->GetOrAddComponent<UIInteractiveRecord>();
    cell.id = slot.recordId;
    cell.x = unlockedBefore;
    RegisterAllEvent(cell);
    interactiveRecordList.emplace_back(&cell);
    FollowRedDot(copy->GetTransform(), "record" + std::to_string(slot.recordId), 0);
}

// The old focus ends before the new one starts, so focusing the same record again still leaves it
// lit. The current record is not stored here; PickRecord does that.
void UIRole::FocusRecord(UIInteractive& record) {
    if (UIInteractive* previous = currentInteractiveRecord.Get()) previous->EndPitchOn();
    record.PitchOn();
    AudioSystem::PlayEffect(kFocusSound);
}

// Shows the record's text and clears its dot. If the table has no such row, the box is left alone
// but the dot is cleared all the same.
void UIRole::PickRecord(UIInteractive& record) {
    UISystemChild::PickOn(&record.GetSceneObject());
    currentInteractiveRecord = &record;
    const auto row = TableService::GetRecordTable(record.id);
    if (UIDescribe* box = recordDescribe.Get(); box && row)
        box->SetInfo(
            "",
            ZephHelper::FormatColorText(ZephHelper::IndentText(LocalizationService::GetRecordDescribe(*row)),
                                        ZephConfig::uiLabelNormalColor, ZephConfig::uiWordFocusColor),
            false);
    ClearRedDot(record.GetTransform(), "record" + std::to_string(record.id));
}

// Moves through the unlocked records and wraps at both ends: with three of them, 2 + 1 gives 0 and
// 0 - 1 gives 2. The old text is blanked first, even when there is nothing to move to.
void UIRole::SwitchRecord(int offset) {
    currentReordIndex += offset;
    if (UIDescribe* box = recordDescribe.Get()) box->SetInfo("", "", false);
    if (interactiveRecordList.empty()) return;
    const int count = static_cast<int>(interactiveRecordList.size());
    if (currentReordIndex < 0)
        currentReordIndex = count - 1;
    else if (currentReordIndex >= count)
        currentReordIndex = 0;
    if (UIInteractive* record = interactiveRecordList[static_cast<size_t>(currentReordIndex)].Get())
        FocusRecord(*record);
}

}  // namespace Zeph
