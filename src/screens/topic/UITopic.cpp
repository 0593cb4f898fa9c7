/*
 * Offers the topics of a task's choice as a column of buttons and sends the picked one back to the
 * task. Init takes the choice from the task, and ShowTopic clones the buttons through
 * CreateButton, which also counts rows and notes whether any topic can be picked. If none can,
 * AutoTrigger moves the story on after a wait. Otherwise a click, the confirm key or the timed
 * topic leads to a pick. Closing releases the choice, so Trigger and AutoTrigger read what they
 * need from it first.
 */
#include "screens/topic/UITopic.h"

#include <algorithm>
#include <string>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "story/GameFacade.h"
#include "story/tasks/Task.h"
#include "story/tasks/TrackMgr.h"
#include "ui/InputService.h"
#include "ui/UIService.h"
#include "ui/focus/UIInteractiveTopic.h"

namespace Zeph {

namespace {

void LogError(const std::string& text) {
    LogOutService::Instance().LogInfo(text, Engine::LogType::Error);
}

std::string TopicName(int32_t topicId) {
    const auto row = TableService::GetTopicTable(static_cast<uint32_t>(topicId));
    // A topic without a table row gets an empty name, so its button still appears, without a
    // caption.
    return row ? std::string(LocalizationService::GetTopicName(*row)) : std::string();
}

}  // namespace

const Engine::ClassInfo& UITopic::StaticClass() {
    static const auto info = Engine::ComponentClass<UITopic>("Zeph.UITopic")
                                 .Base<UIBase>()
                                 .Field<&UITopic::btnTemplate>("btnTemplate")
                                 .Field<&UITopic::timingTopicTime>("timingTopicTime")
                                 .Field<&UITopic::timingTopicGo>("timingTopicGo")
                                 .Build();
    return *info;
}

void UITopic::Init(const std::vector<std::any>& data) {
    hasOpenSound = false;
    hasCloseSound = false;
    CurMediator = std::make_shared<UITopicMediator>();
    UIBase::Init(data);
    TopicBtnP = ZephHelper::FindChildNode(&GetTransform(), "TopicBtnP");
    const auto* task = data.empty() ? nullptr : std::any_cast<std::shared_ptr<Task>>(&data.front());
    if (task && *task && (*task)->choose) {
        topicChoose = (*task)->choose;
        // The link back to the task is weak: Trigger has to lock it, and it does not keep the task
        // alive.
        topicChoose->task = *task;
    } else {
        LogError("UITopic: opened without a task that has a topic choice");
    }
    // Reset before ShowTopic, which fills it through CreateButton and then decides by it whether
    // to continue alone.
    hasValidTopic = false;
    ShowTopic();
}

void UITopic::ShowTopic() {
    // Without a choice nothing is built and no automatic continue is started.
    if (!topicChoose) return;
    if (Engine::Transform* parent = TopicBtnP.Get())
        parent->SetLocalPosition({topicChoose->offsetX, topicChoose->offsetY, 0});
    if (!btnTemplate || !TopicBtnP) LogError("UITopic: the template has no button template or no TopicBtnP");
    const SaveService& saves = SaveService::Instance();
    std::vector<UIInteractiveTopic*> cells;
    topicChoose->dic.ForEach([&](int32_t topicId, int32_t) {
        const bool acquired = saves.CheckTopicAcquired(static_cast<uint32_t>(topicId));
        // A topic not yet acquired is either left out or shown greyed and disabled, as the choice
        // says.
        if (topicChoose->hideIfNotValid && !acquired) return;
        if (UIInteractiveTopic* cell = CreateButton(topicId, acquired)) cells.push_back(cell);
    });
    // Also reached when no button could be made, for example without a button template, so the
    // story does not get stuck on an empty screen.
    if (!hasValidTopic) StartRoutine(AutoTrigger());
    // Keys answer as the gamepad does: the focus starts on the first topic that can be picked.
    const auto pickable = std::find_if(cells.begin(), cells.end(), [](const UIInteractiveTopic* c) { return !c->disable; });
    // The flag has to be set before the focus grid is built from these cells.
    if (pickable != cells.end()) (*pickable)->defaultFocus = true;
    InteractiveUIInit({cells.begin(), cells.end()}, !ZephConfig::MobileMode());
}

UIInteractiveTopic* UITopic::CreateButton(int32_t topicId, bool acquired) {
    Engine::SceneObject* source = btnTemplate.Get();
    Engine::Transform* parent = TopicBtnP.Get();
    if (!source || !parent) return nullptr;
    Engine::SceneObject* button = Engine::Runtime::Get().GetTemplates().Clone(*source, parent);
    if (!button) return nullptr;
    button->SetActive(true);
    button->SetName(std::to_string(topicId));
    Engine::Transform& transform = button->GetTransform();
    transform.SetLocalScale(Engine::Vector3::One());
    // Each new button sits kButtonSpacing below the one before. Height and row index advance only
    // after a clone has succeeded, so a failed one leaves no gap in the column.
    transform.SetLocalPosition({0, -optionHeight, 0});
    optionHeight += kButtonSpacing;
    if (Engine::Transform* word = transform.Find("word"))
        if (auto* label = word->GetSceneObject().GetComponent<Engine::UILabel>()) label->SetText(TopicName(topicId));
    if (acquired) {
        hasValidTopic = true;
    } else {
        // This is only the look; cell.disable below is what makes Trigger and UIFocus turn the
        // button down.
        DisableSprite(*button, true);
        DisableLabel(*button, true);
    }
    auto& cell = button->GetOrAddComponent<UIInteractiveTopic>();
    cell.id = static_cast<uint32_t>(topicId);
    cell.topicTable(TableService::GetTopicTable(cell.id));
    cell.disable = !acquired;
    // One column: x stays 0 and y is the row, counted over the buttons made rather than over all
    // topics of the choice.
    cell.x = 0;
    cell.y = btnIndex;
    RegisterAllEvent(cell);
    topicInteractiveList.emplace_back(&cell);
    ++btnIndex;
    return &cell;
}

void UITopic::OnFrame() {
    // Keys are ignored until the screen has been up longer than kInputHoldTime. The count comes
    // before the mobile check, so the flag opens there as well.
    if (!allowInteractive) {
        timeAllow += Engine::Time::DeltaTime();
        allowInteractive = timeAllow > kInputHoldTime;
    }
    if (ZephConfig::MobileMode() || !allowInteractive) return;
    InputKey();
    // A time of zero or less turns the timed topic off. Counting starts only after the hold time,
    // and it does not run in mobile mode.
    if (timingTopicTime > 0) {
        timeCount += Engine::Time::DeltaTime();
        if (timeCount >= timingTopicTime) {
            // Goes through the same checks as a click, so a disabled topic is not forced. The
            // count then restarts, and a refused attempt is repeated after another full period.
            Trigger(timingTopicGo.Get());
            timeCount = 0;
        }
    }
    if (InputService::CheckUIOK())
        if (UIInteractive* cell = NowUIInteractive()) cell->Use();
}

void UITopic::Trigger(Engine::SceneObject* obj) {
    if (!AllowTrigger() || !obj || !topicChoose) return;
    const auto* cell = obj->GetComponent<UIInteractiveTopic>();
    // The timed topic and the confirm key can name a disabled button, so the refusal has to be
    // here and not just in the look.
    if (!cell || cell->disable) return;
    // Closing lets the choice go; what the pick needs of it is kept first.
    const std::shared_ptr<Task> task = topicChoose->task.lock();
    const auto topicId = static_cast<int32_t>(cell->id);
    const int32_t* mapped = topicChoose->dic.Find(topicId);
    // A topic missing from the map gives 0. With topic 7 mapped to 120 and NextTaskID 130, picking
    // 7 calls AchieveByChoose(7, 120, 130).
    const int32_t curTid = mapped ? *mapped : 0;
    const int32_t nextTid = topicChoose->NextTaskID;
    UIService::Instance().CloseUI(UIName::UITopic);
    // The task may already be gone; the screen still closes and the achievement is still updated.
    if (task) task->AchieveByChoose(topicId, curTid, nextTid);
    SaveService::Instance().UpdateAchievement(kTopicAchievement, true);
}

void UITopic::UIFocus(Engine::SceneObject* obj, bool isFocus, bool pickOn) {
    const auto* cell = obj ? obj->GetComponent<UIInteractiveTopic>() : nullptr;
    // Disabled topics are filtered out before the base sees them, for losing the focus as well as
    // for gaining it.
    if (cell && !cell->disable) UIBase::UIFocus(obj, isFocus, pickOn);
}

Engine::Routine UITopic::AutoTrigger() {
    // Read before the wait, because closing releases topicChoose; ShowTopic starts this only with
    // a choice set. A countdownTaskID of 140 wins over a NextTaskID of 130, while 0 or less falls
    // back to 130.
    const int32_t tid = topicChoose->countdownTaskID > 0 ? topicChoose->countdownTaskID : topicChoose->NextTaskID;
    LogOutService::Instance().LogInfo("无可选话题，延时继续任务：" + std::to_string(tid), Engine::LogType::Log);
    co_await Engine::WaitForSeconds{kAutoContinueTime};
    UIService::Instance().CloseUI(UIName::UITopic);
    if (TrackMgr* tracker = GameFacade::GetTrackMgr()) tracker->Accept(tid, true, true);
}

void UITopic::ReleaseChoose() {
    // Cuts the link to the task on the shared choice before letting go of it. Exit and OnDestroyed
    // both come here, and a second call finds nothing to do.
    if (topicChoose) topicChoose->task.reset();
    topicChoose.reset();
}

void UITopic::Exit() {
    ReleaseChoose();
    UIBase::Exit();
}

void UITopic::OnDestroyed() {
    // Repeated here for a screen that is destroyed without passing through Exit.
    ReleaseChoose();
    UIBase::OnDestroyed();
}

}  // namespace Zeph
