#pragma once
// The title menu: new game, continue (once the plot tree is unlocked), settings and exit in a vertical
// list the keyboard and gamepad move through. Until the saves have loaded the list is laid out but
// carries no events or focus; the first frame after loading wires it.

#include <memory>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIGrid.h"
#include "ui/UIBase.h"

namespace Zeph {

class UIMain final : public UIBase {
public:
    static constexpr float kWordScale = 0.75f;
    static constexpr float kWordPickScale = 0.8f;

    // Template fields: UIBase's, and btnGrid.
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;
    void OnFrame() override;
    void OnLanguageChanged() override;
    void InitHandheld() override;
    void PickOn(Engine::SceneObject* obj) override;
    void EndPickOn(Engine::SceneObject* obj) override;
    void OnTrigger(Engine::SceneObject* obj) override;
    void UIHoverOver(Engine::SceneObject* obj) override;
    void UIHoverOut(Engine::SceneObject*) override {}

    // Shows the buttons the saves allow, numbered top-down by id; with registerEvent also wires their
    // events and builds the focus grid. A later refresh rebuilds the grid from the shown buttons.
    void InitButton(bool registerEvent);
    void NewGame();
    void ContinueGame();
    void SettingGame();
    void ExitGame();

    Engine::Ref<Engine::UIGrid> btnGrid;
    Engine::Ref<Engine::Transform> wordNew;
    Engine::Ref<Engine::Transform> wordContinue;
    Engine::Ref<Engine::Transform> wordSetting;
    Engine::Ref<Engine::Transform> wordExit;
    bool loadedFlag = false;

private:
    // The focus stays on its button while that is still shown, else goes to the default one.
    void RebuildFocus(const std::vector<UIInteractive*>& shown);
};

class UIMainMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UIMainMediator";

    explicit UIMainMediator(UIMain& view) : Engine::Mediator(NAME), view_(&view) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Engine::Notification& notification) override;

private:
    Engine::Ref<UIMain> view_;
};

}  // namespace Zeph
