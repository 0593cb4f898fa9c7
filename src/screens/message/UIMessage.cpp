/*
 * Shows a message whose texts and actions arrive as a list of loosely typed values, and turns a
 * button press into an answer. Init binds buttons and labels by name, then reads the list by
 * position through helpers that tolerate a missing or wrongly typed entry. Both answers go through
 * Answer, while RetrurnLast leaves without running an action.
 */
#include "screens/message/UIMessage.h"

#include <utility>

#include "core/util/ZephHelper.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

using Action = std::function<void()>;

const Action* ActionAt(const std::vector<std::any>& data, size_t index) {
    // The pointer form of any_cast gives null instead of throwing when the type differs. The slot
    // must hold exactly a std::function<void()>; a bare lambda counts as no action.
    return index < data.size() ? std::any_cast<Action>(&data[index]) : nullptr;
}

std::string TextAt(const std::vector<std::any>& data, size_t index) {
    // Only a boxed std::string matches; a string literal is boxed as const char* and yields an
    // empty text.
    const auto* text = index < data.size() ? std::any_cast<std::string>(&data[index]) : nullptr;
    return text ? *text : std::string();
}

void SetText(const Engine::Ref<Engine::UILabel>& label, std::string text) {
    if (Engine::UILabel* l = label.Get()) l->SetText(std::move(text));
}

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

const Engine::ClassInfo& UIMessage::StaticClass() {
    static const auto info = Engine::ComponentClass<UIMessage>("Zeph.UIMessage").Base<UIBase>().Build();
    return *info;
}

void UIMessage::Init(const std::vector<std::any>& data) {
    Engine::Transform* root = &GetTransform();
    const auto ok = [self = Engine::Ref<UIMessage>(this)] {
        if (UIMessage* message = self.Get()) message->OkClick(nullptr);
    };
    okObj = RigisterButtonObjectEvent("OK", ok);
    singleObj = RigisterButtonObjectEvent("Single", ok);
    cannelObj = RigisterButtonObjectEvent("Cancel", [self = Engine::Ref<UIMessage>(this)] {
        if (UIMessage* message = self.Get()) message->CancelClick(nullptr);
    });
    lblTitle = ZephHelper::FindChildNodeComponent<Engine::UILabel>(root, "lblTitle");
    lblLeft = ZephHelper::FindChildNodeComponent<Engine::UILabel>(root, "lblLeft");
    lblRight = ZephHelper::FindChildNodeComponent<Engine::UILabel>(root, "lblRight");
    lblSingle = ZephHelper::FindChildNodeComponent<Engine::UILabel>(root, "lblSingle");
    CurMediator = std::make_shared<UIMessageMediator>();
    if (!data.empty()) {
        SetText(lblLeft, "");
        SetText(lblRight, "");
        const Action* okAction = ActionAt(data, 3);
        OkEvent = okAction ? *okAction : Action();
        // With five entries or fewer only the OK action is taken, and the buttons stay as they
        // were.
        if (data.size() > 5) {
            const Action* cancelAction = ActionAt(data, 4);
            if (cancelAction) CancelEvent = *cancelAction;
            SetShown(okObj, cancelAction != nullptr);
            SetShown(cannelObj, cancelAction != nullptr);
            SetShown(singleObj, !cancelAction);
            const auto* ids = std::any_cast<bool>(&data[5]);
            // A true value, or an entry that is no bool, leaves the left and right labels blank.
            if (ids && !*ids) ShowTexts(data);
        }
    }
    UIBase::Init({});
}

void UIMessage::ShowTexts(const std::vector<std::any>& data) {
    SetText(lblTitle, TextAt(data, 0));
    SetText(lblLeft, TextAt(data, 1));
    SetText(lblRight, TextAt(data, 2));
    // The single button carries the same entry as the left label, so the caption fits either
    // layout.
    SetText(lblSingle, TextAt(data, 1));
}

void UIMessage::OkClick(Engine::SceneObject*) {
    Answer(OkEvent);
}

void UIMessage::CancelClick(Engine::SceneObject*) {
    Answer(CancelEvent);
}

// Taken by value because both events are cleared before the call; a reference to one of them would
// be empty by then.
void UIMessage::Answer(std::function<void()> chosen) {
    Exit();
    if (UIService::sInstance) UIService::sInstance->CloseAllPop();
    OkEvent = nullptr;
    CancelEvent = nullptr;
    if (chosen) chosen();
}

void UIMessage::RetrurnLast(Engine::SceneObject*) {
    Exit();
}

}  // namespace Zeph
