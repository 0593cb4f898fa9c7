#pragma once
// The characters page of the system menu: a column of the characters met; for the chosen one a
// portrait, the topics gathered about them in pages of ten with the focused topic's description, and a
// strip of numbered record slots whose unlocked entries show their text in a scrolling box. Red dots
// mark new characters, topics and records until they are looked at.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "screens/collections/RoleGroups.h"
#include "screens/system/UISystemChild.h"
#include "ui/widgets/buttons/UIZephButton.h"

namespace Zeph {

class UIDescribe;

class UIRole final : public UISystemChild {
public:
    static constexpr float kLabelSlideX = -130;
    static constexpr uint32_t kUseSound = 311;
    static constexpr uint32_t kCoupleText = 110;
    static constexpr int kTopicsPerColumn = 5;
    static constexpr float kTopicRowHeight = 54;
    static constexpr float kAlphabetColumnWidth = 300;
    static constexpr float kBoxColumnWidth = 270;
    static constexpr int kWordMargin = 25;
    static constexpr float kSlotSpacing = 60;
    static constexpr int kStripMargin = 50;
    static constexpr float kLockedSlotAlpha = 0.6f;
    static constexpr const char* kCouplePortrait = "老板娘";
    static constexpr const char* kRecordList = "record/selection/node/list";
    static constexpr const char* kRecordTemplate = "record/selection/node/Template";

    // Template fields: UISystemChild's, and labelRole, labelItem, labelGrid, topicParent, topicItem,
    // leftBtn, rightBtn, topicCount, topicPage, headIcon.
    static const Engine::ClassInfo& StaticClass();

    static uint32_t GetTopicCharacterId(const TopicTable& topic) { return RoleGroups::TopicGroup(topic); }

    void Init(const std::vector<std::any>& data) override;
    void PickOn(Engine::SceneObject* obj) override;
    void EndPickOn(Engine::SceneObject* obj) override;
    void OnTrigger(Engine::SceneObject* obj) override;
    void UIHoverOver(Engine::SceneObject* obj) override;
    void UIHoverOut(Engine::SceneObject* obj) override;
    UIInteractive* HandleUIInteractive(EDirection direction) override;
    void HandleUIInteractive(UIInteractive* cell) override;
    void Open() override;
    using UISystemChild::Close;
    void Close() override;
    // With a gamepad in the topics, cancel first goes back to the characters.
    bool HandlerClose() override;
    void OnFrame() override;

    void SetViewInfo(bool flag);
    void SwitchTopicPage(int offset);
    void LeftTopicPage();
    void RightTopicPage();
    void SwitchRecord(int offset);
    void InitRecordList();

    Engine::Ref<Engine::SceneObject> labelRole;
    Engine::Ref<Engine::SceneObject> labelItem;
    Engine::Ref<Engine::UIGrid> labelGrid;
    Engine::Ref<Engine::Transform> topicParent;
    Engine::Ref<Engine::SceneObject> topicItem;
    Engine::Ref<UIZephButton> leftBtn;
    Engine::Ref<UIZephButton> rightBtn;
    Engine::Ref<Engine::UILabel> topicCount;
    Engine::Ref<Engine::UILabel> topicPage;
    Engine::Ref<Engine::UITexture> headIcon;
    uint32_t currentCharacter = 0;
    bool isViewingInfo = false;
    bool isAlphabetLanguage = false;
    Engine::Ref<UIInteractive> currentInteractiveLeft;
    std::vector<Engine::Ref<UIInteractive>> interactiveLabelList;
    float redDotDelay = 2;
    int currentPage = 0;
    int pageCount = 0;
    int pageTopicCount = 10;
    std::vector<std::vector<RoleGroups::Topic>> pageList;
    Engine::Ref<Engine::UILabel> topicContent;
    std::vector<Engine::Ref<UIInteractive>> interactiveTopicList;
    std::vector<RoleGroups::Topic> allTopicTable;
    std::map<uint32_t, int> roleTopicCountDic;
    int currentReordIndex = 0;
    Engine::Ref<UIInteractive> currentInteractiveRecord;
    Engine::Ref<UIDescribe> recordDescribe;
    std::vector<Engine::Ref<UIInteractive>> interactiveRecordList;

private:
    enum class Kind { None, Label, Topic, Record };
    Kind KindOf(const Engine::SceneObject* obj) const;

    void CreateLabel(uint32_t group, int index);
    void ChooseCharacter(UIInteractive& label);
    // The page turn of the page buttons and the triggers: the topic grid takes the focus afterwards.
    void TurnTopicPage(int offset);
    void ShowPortrait(uint32_t group);
    void CreateTopic(const RoleGroups::Topic& topic, int index);
    void CreateRecordSlot(const RoleGroups::RecordSlot& slot, int count, int unlockedBefore);
    void PickRecord(UIInteractive& record);
    void FocusRecord(UIInteractive& record);
    // The dot shows the save's flag for the key, after `wait` seconds.
    void FollowRedDot(Engine::Transform& owner, const std::string& key, float wait);
    void ClearRedDot(Engine::Transform& owner, const std::string& key);
    void ClearTopics();
    std::vector<UIInteractive*> Cells(const std::vector<Engine::Ref<UIInteractive>>& list) const;
};

}  // namespace Zeph
