/*
 * Shows the card of the new day and hands over to the opener's callback. Init silences the music
 * and takes the day from the data; when the fade-in ends, OnAlphaFinished switches on the child
 * named after that day and starts CloseLater. That routine waits, fades the panel out and calls
 * Close, which runs closeCallback.
 */
#include "screens/story/UINextDay.h"

#include <utility>

#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "screens/story/MediatorNames.h"
#include "world/AudioSystem.h"

namespace Zeph {

const Engine::ClassInfo& UINextDay::StaticClass() {
    static const auto info = Engine::ComponentClass<UINextDay>("Zeph.UINextDay").Base<UIBase>().Build();
    return *info;
}

void UINextDay::Init(const std::vector<std::any>& data) {
    CurMediator = std::make_shared<UINextDayMediator>();
    UIBase::Init(data);
    if (AudioSystem::haveInstance()) AudioSystem::Get().StopAllBgm();
    GetTransform().SetLocalScale({kCardScale, kCardScale, kCardScale});
    // A value of any type other than EDay also gives null here; nextDay then stays None.
    const auto* day = data.empty() ? nullptr : std::any_cast<EDay>(&data.front());
    if (day)
        nextDay = *day;
    else
        LogOutService::Instance().LogInfo("UINextDay: opened without a day", Engine::LogType::Error);
}

void UINextDay::OnAlphaFinished() {
    Engine::Transform* card = ZephHelper::FindChildNode(&GetTransform(), NameOf(nextDay));
    // Without a card there is nothing to wait for, but going through Close still lets
    // closeCallback run.
    if (!card) {
        Close(nullptr);
        return;
    }
    card->GetSceneObject().SetActive(true);
    if (auto* label = card->GetSceneObject().GetComponent<Engine::UILabel>()) {
        const std::string_view text = LocalizationService::GetDayText(static_cast<int32_t>(nextDay));
        // An empty text leaves the label as the template has it.
        if (!text.empty()) label->SetText(std::string(text));
    }
    AudioSystem::PlayEffect(kCardSound);
    StartRoutine(CloseLater());
}

Engine::Routine UINextDay::CloseLater() {
    co_await Engine::WaitForSeconds{kStandTime};
    // The fade follows the standing time, so Close comes about 4 s after the card appears.
    co_await AlphaUI(basePanel(), 1, 0, kFadeOutTime, [this] { Close(nullptr); });
}

void UINextDay::Close(Engine::SceneObject* obj) {
    // A close the panel ignores (during its fade-in) must not start the day either, and the day
    // starts once.
    if (!showFinished) return;
    UIBase::Close(obj);
    // The member is emptied before the call, so a second Close, even one made from inside the
    // callback, finds nothing to run.
    if (auto callback = std::exchange(closeCallback, nullptr)) callback();
}

UINextDayMediator::UINextDayMediator() : Engine::Mediator("UINextDayMediator_" + NowAsLocalText()) {}

}  // namespace Zeph
