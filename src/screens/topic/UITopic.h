#pragma once
// The topic choice: a story task asks the player to answer with one of the topics gathered so far. A
// button per topic of the choice stands in a column, topics not yet acquired greyed or left out; the
// pick finishes the task. With no acquired topic to offer, the story goes on by itself after 2 s.
// Keyboard and gamepad are held back for the first second, so a confirm meant for the dialogue before
// does not answer the question.

#include <memory>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "story/tasks/TopicChoose.h"
#include "ui/UIBase.h"

namespace Zeph {

class UIInteractiveTopic;

class UITopic final : public UIBase {
public:
    static constexpr float kInputHoldTime = 1.0f;
    static constexpr float kAutoContinueTime = 2.0f;
    static constexpr float kButtonSpacing = 100.0f;
    static constexpr uint32_t kTopicAchievement = 34;

    // Template fields: UIBase's, and btnTemplate, timingTopicTime, timingTopicGo; the buttons' parent is
    // the child "TopicBtnP".
    static const Engine::ClassInfo& StaticClass();

    // data: [0] the task whose topic choice is asked.
    void Init(const std::vector<std::any>& data) override;
    void OnFrame() override;
    void Trigger(Engine::SceneObject* obj) override;
    // A greyed button never takes a look.
    void UIFocus(Engine::SceneObject* obj, bool isFocus, bool pickOn) override;
    void Exit() override;
    void OnDestroyed() override;

    void ShowTopic();

    Engine::Ref<Engine::Transform> TopicBtnP;
    std::shared_ptr<TopicChoose> topicChoose;
    Engine::Ref<Engine::SceneObject> btnTemplate;
    float timeAllow = 0;
    bool allowInteractive = false;
    // Seconds between automatic picks of timingTopicGo; 0 for none.
    float timingTopicTime = 0;
    Engine::Ref<Engine::SceneObject> timingTopicGo;
    float timeCount = 0;
    int32_t btnIndex = 0;
    float optionHeight = 0;
    bool hasValidTopic = false;
    std::vector<Engine::Ref<UIInteractiveTopic>> topicInteractiveList;

private:
    // One button under TopicBtnP; null when the template is missing or cannot be copied.
    UIInteractiveTopic* CreateButton(int32_t topicId, bool acquired);
    Engine::Routine AutoTrigger();
    // The choice's back reference to its task lasts while the panel is open, so the two do not hold
    // each other once it has closed.
    void ReleaseChoose();
};

class UITopicMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UITopicMediator";

    // It listens to nothing; the panel registers it as every panel does.
    UITopicMediator() : Engine::Mediator(NAME) {}
};

}  // namespace Zeph
