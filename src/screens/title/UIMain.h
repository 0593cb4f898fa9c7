#pragma once
// The title menu: new game, continue (once the plot tree is unlocked), settings and exit in a vertical
// list the keyboard and gamepad move through. Until the saves have loaded the list is laid out but
// carries no events or focus; the first frame after loading wires it. A test build adds three developer
// lists that start the game scene at a chosen day, with a chosen test movie or from a stored slot.

#include <memory>
#include <string>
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
    static constexpr const char* kOtherMovies = "其它演出";
    static constexpr const char* kNoSave = "无";
    static constexpr const char* kTestMovieFolder = "测试/";
    static constexpr float kTestMovieDelay = 1;

    // Template fields: UIBase's, and btnGrid, btnTestTask, btnTestMovie, btnTestSave.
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

    // The developer lists' choices. A day list item starts the task flow at that day; a movie list
    // item plays "测试/" + item a second into the game scene; a save list item loads that stored slot.
    // Movie and slot items must be plain file names: any other is refused, logged, and nothing starts.
    void TestTask();
    void TestMovie();
    void TestSave();
    // Plays the movie file once, when it has steps. Scheduled across the scene change, so it needs no
    // title menu.
    static void RunMovie(const std::string& movieName);

    Engine::Ref<Engine::UIGrid> btnGrid;
    Engine::Ref<Engine::SceneObject> btnTestTask;
    Engine::Ref<Engine::SceneObject> btnTestMovie;
    Engine::Ref<Engine::SceneObject> btnTestSave;
    Engine::Ref<Engine::Transform> wordNew;
    Engine::Ref<Engine::Transform> wordContinue;
    Engine::Ref<Engine::Transform> wordSetting;
    Engine::Ref<Engine::Transform> wordExit;
    bool loadedFlag = false;

private:
    // Fills the developer lists and wires their choices.
    void InitTestLists();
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
