#pragma once
// A message with one or two buttons: OK and Cancel, or a single button that answers OK. Either answer
// closes the message and every pop-up, then runs its action once.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/UIBase.h"

namespace Zeph {

class UIMessage final : public UIBase {
public:
    // Template fields: UIBase's. The buttons "OK", "Cancel", "Single" and the labels "lblTitle",
    // "lblLeft", "lblRight", "lblSingle" are found by name.
    static const Engine::ClassInfo& StaticClass();

    // data: [title, left text, right text, OK action, Cancel action, texts are ids]. With more than five
    // entries the layout follows whether data[4] is an action: OK and Cancel, else the single button.
    // The texts are shown when data[5] is false.
    void Init(const std::vector<std::any>& data) override;
    void OkClick(Engine::SceneObject* obj);
    void CancelClick(Engine::SceneObject* obj);
    void RetrurnLast(Engine::SceneObject* obj);

    Engine::Ref<Engine::UILabel> lblTitle;
    Engine::Ref<Engine::UILabel> lblLeft;
    Engine::Ref<Engine::UILabel> lblRight;
    Engine::Ref<Engine::UILabel> lblSingle;
    Engine::Ref<Engine::SceneObject> okObj;
    Engine::Ref<Engine::SceneObject> cannelObj;
    Engine::Ref<Engine::SceneObject> singleObj;
    std::function<void()> CancelEvent;
    std::function<void()> OkEvent;

private:
    void Answer(std::function<void()> chosen);
    void ShowTexts(const std::vector<std::any>& data);
};

class UIMessageMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UIMessageMediator";
    UIMessageMediator() : Engine::Mediator(NAME) {}
};

}  // namespace Zeph
