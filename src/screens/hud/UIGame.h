#pragma once
// The in-game HUD, open for the whole game scene: the menu of four notebook buttons with their red dots
// (auto-hidden 3 s after the pointer leaves its strip on desktop, the keys work while hidden), the head
// icons of the characters with something to do, the speakers' portraits, the notice tip and the map's
// info banner, and the key-hint bar whose movement and continue hints follow what the player can do. Its
// mediator is where acquired topics reach the settings save.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "screens/PortraitExpress.h"
#include "screens/hud/UIGameTouch.h"
#include "ui/UIBase.h"
#include "world/characters/portrait/ModelExpressPortrait.h"

namespace Zeph {

class UIGame final : public UIBase {
public:
    static constexpr float kNoteTipTime = 3;
    static constexpr float kTipMinWidth = 275;
    static constexpr uint32_t kTipSound = 315;
    static constexpr uint32_t kTopicTipText = 35;
    static constexpr uint32_t kMenuTextFirst = 31;
    static constexpr uint32_t kSpecialTopicOnShow = 93;
    static constexpr uint32_t kSpecialTopicOfSystem = 91;
    static constexpr uint32_t kSpecialTopicOfSystemLater = 94;
    static constexpr uint32_t kSwitchOnText = 27;
    static constexpr uint32_t kSwitchOffText = 25;
    static constexpr const char* kPortraitSuffix = "肖像";
    static constexpr const char* kCommonPortrait = "Templates\\Characters\\通用肖像.template";

    // Template fields: UIBase's, and portrait, roleGrid, roleItem, btnNoteBoy, btnNoteGirl, btnPlotTree,
    // btnDialog, menuGrid, noteTip, showMenuCollider, info, uiTouch.
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;
    void Show() override;
    void OnFrame() override;
    void OnLanguageChanged() override;
    // The base finds the hint bar; the HUD keeps the hints it shows and hides.
    void InitTip() override;
    // On a handheld the menu and the head icons sit further in from their corners and larger.
    void InitHandheld() override;
    void OnHandlerChanged() override;
    void OnTrigger(Engine::SceneObject* obj) override;
    void UIHoverOver(Engine::SceneObject* obj) override;
    void UIHoverOut(Engine::SceneObject* obj) override;
    void UIClick(Engine::SceneObject* obj) override;

    void RefreshMenu();
    void DisplayMenu(bool show);
    void SetSkipDialog();
    void SetAutoDialog();
    // "(On)" or "(Off)" after the skip and auto hints of every row of the key-hint bar.
    void SetAutoDialogBtn();
    void SetSkipDialogBtn();
    void PlayMotion(const std::vector<std::any>& body);

    void DisplayRoleTip(const std::vector<int32_t>& roles);
    void ShowTip(const std::string& text);
    void ShowInfo(const std::string& text);
    void ShowTopicAcquire(const std::vector<uint32_t>& topics);
    void ShowRedDot(const std::string& key, bool show);

    ModelExpressPortrait* CreatePortrait(int32_t characterId);
    void PlayExpress(const PortraitExpress& express);
    void DestroyPortrait(int32_t characterId);
    void HidePortrait();

    void OpenSystem();
    void OpenNoteBook();
    void OpenPlotTree();
    void OpenDialogLog();

    // The menu may show: a valid map, no flip, no mask that blacks the screen, and none of the panels
    // that cover it.
    bool MenuAllowed() const;

    Engine::Ref<Engine::SceneObject> portrait;
    Engine::Ref<Engine::UIGrid> roleGrid;
    Engine::Ref<Engine::SceneObject> roleItem;
    Engine::Ref<Engine::SceneObject> btnNoteBoy;
    Engine::Ref<Engine::SceneObject> btnNoteGirl;
    Engine::Ref<Engine::SceneObject> btnPlotTree;
    Engine::Ref<Engine::SceneObject> btnDialog;
    Engine::Ref<Engine::UIGrid> menuGrid;
    Engine::Ref<Engine::SceneObject> noteTip;
    Engine::Ref<Engine::SceneObject> showMenuCollider;
    Engine::Ref<Engine::UILabel> info;
    Engine::Ref<UIGameTouch> uiTouch;
    Engine::Ref<Engine::UILabel> tipLabel;
    Engine::Ref<Engine::Animator> animator;
    bool allowChangeShowMenu = true;
    bool allowShowMenu = true;
    bool showMenuFlag = true;
    bool showRoleFlag = true;
    bool showRoleControl = true;
    bool showContinue = true;
    float nodeTipTime = -1;
    float hideMenuTime = 0;
    Engine::Ref<Engine::SceneObject> tipW;
    Engine::Ref<Engine::SceneObject> tipShift;
    Engine::Ref<Engine::SceneObject> tipA;
    Engine::Ref<Engine::SceneObject> tipB;
    Engine::Ref<Engine::SceneObject> tipCross;
    Engine::Ref<Engine::SceneObject> tipContinueA;
    Engine::Ref<Engine::SceneObject> tipContinueMouse;
    std::vector<UIName> hideMenuFixUIList{UIName::UIWeather,   UIName::UICustom,     UIName::UIReasoning,
                                          UIName::UIRefining,  UIName::UIGameOver,   UIName::UISystem,
                                          UIName::UIDialogLog, UIName::UIPlotTree,   UIName::UINoteBookGirl,
                                          UIName::UICardGame};
    std::vector<UIName> hideMenuPopUIList{UIName::UIGlobalTip, UIName::UIGuide, UIName::UIIllustration,
                                          UIName::UINextDay};
    std::unordered_map<int32_t, Engine::Ref<ModelExpressPortrait>> modelDic;
    Engine::Ref<ModelExpressPortrait> currentPortrait;

private:
    void InputMode();
    void MenuKeys();
    void DialogKeys();
    void TickNoteTip();
    // Shown in the touch layout with the menu and the head icons; the interact button follows whether
    // the player's event can run.
    void TouchControls();
    // The movement hints follow the head-icon row, the continue hints the dialogue screen.
    void KeyHints();
    // The tip shows the text at its width; false when there is no tip or nothing to say.
    bool LayTip(const std::string& text);
    // "" when none of the topics has a name in the current language.
    static std::string TopicTipText(const std::vector<uint32_t>& topics);
    // Writes the switch's state into the label at `path` under each row of the key-hint bar.
    void SetSwitchLabel(std::string_view path, bool on);
    // The menu's cells by id, 1 to 4.
    std::vector<Engine::SceneObject*> MenuButtons() const;
    Engine::Routine IEShowInfo();

    Engine::RoutineHandle showInfo_;
    // The topics the tip on screen names, said again in a new language.
    std::vector<uint32_t> tipTopics_;
};

}  // namespace Zeph
