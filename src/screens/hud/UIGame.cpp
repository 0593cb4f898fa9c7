/*
 * Runs the in-game HUD: the four-button menu, the role grid, the key hints, the touch controls and
 * the dialogue switches. OnFrame first settles what the input device allows, then works out from
 * the game's state what may be visible, and reads the keys last. The flags it stores, such as
 * showMenuFlag and showRoleFlag, are the previous frame's state and also the input of the steps
 * after them. With keyboard and mouse the menu hides itself after a while, through a timer shared
 * by InputMode, OnHandlerChanged and the hover handlers.
 */
#include "screens/hud/UIGame.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/loop/Game.h"
#include "core/tasks/TimerService.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/resources/FlipService.h"
#include "data/saves/SaveService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "screens/ScreenEnums.h"
#include "screens/hud/UIGameMediator.h"
#include "story/maps/MapMgr.h"
#include "story/tasks/PlayerEventListener.h"
#include "ui/HandleInput.h"
#include "ui/InputService.h"
#include "ui/KBMouseInput.h"
#include "ui/UIService.h"
#include "ui/focus/UIInteractive.h"
#include "ui/widgets/UIHandheldScale.h"
#include "ui/widgets/adapters/AdapterTip.h"

namespace Zeph {

namespace {

constexpr float kMenuStripHeight = 100;

// The sprite of a menu cell, picked or not.
std::string_view MenuSprite(uint32_t id, bool picked) {
    switch (id) {
        case 1: return picked ? "手帐_选中" : "手帐_未选中";
        case 2: return picked ? "手帐_选中" : "手帐_女_未选中";
        case 3: return picked ? "剧情树_选中" : "剧情树_未选中";
        case 4: return picked ? "对话历史_选中" : "对话历史_未选中";
        default: return {};
    }
}

// The masks that black the screen out hide the menu; fading out, flashing snow and the rest do not.
bool MaskHidesMenu(EScreenMask mask) {
    return mask == EScreenMask::淡入 || mask == EScreenMask::立即黑屏 || mask == EScreenMask::黑屏闪烁 ||
           mask == EScreenMask::干扰入;
}

// Null for no object, an object without a cell, or a cell that is not usable, so callers can pass
// whatever they were given.
UIInteractive* UsableCell(Engine::SceneObject* obj) {
    UIInteractive* cell = obj ? obj->GetComponent<UIInteractive>() : nullptr;
    return cell && cell->usable() ? cell : nullptr;
}

void LookHovered(Engine::SceneObject& button, bool hovered) {
    // Asks only for a cell and not for a usable one, so the normal look can be restored on a cell
    // that has since become unusable.
    const auto* cell = button.GetComponent<UIInteractive>();
    if (!cell) return;
    if (Engine::Transform* txt = button.GetTransform().Find("txt")) txt->GetSceneObject().SetActive(hovered);
    if (auto* sprite = button.GetComponent<Engine::UISprite>())
        sprite->SetSpriteName(std::string(MenuSprite(cell->id, hovered)));
}

}  // namespace

const Engine::ClassInfo& UIGame::StaticClass() {
    static const auto info = Engine::ComponentClass<UIGame>("Zeph.UIGame")
                                 .Base<UIBase>()
                                 .Field<&UIGame::portrait>("portrait")
                                 .Field<&UIGame::roleGrid>("roleGrid")
                                 .Field<&UIGame::roleItem>("roleItem")
                                 .Field<&UIGame::btnNoteBoy>("btnNoteBoy")
                                 .Field<&UIGame::btnNoteGirl>("btnNoteGirl")
                                 .Field<&UIGame::btnPlotTree>("btnPlotTree")
                                 .Field<&UIGame::btnDialog>("btnDialog")
                                 .Field<&UIGame::menuGrid>("menuGrid")
                                 .Field<&UIGame::noteTip>("noteTip")
                                 .Field<&UIGame::showMenuCollider>("showMenuCollider")
                                 .Field<&UIGame::info>("info")
                                 .Field<&UIGame::uiTouch>("uiTouch")
                                 .Build();
    return *info;
}

// The order is a rule: Init takes the cell ids from it and OnLanguageChanged the text keys. A
// missing button stays in the list as null, so the others keep their numbers.
std::vector<Engine::SceneObject*> UIGame::MenuButtons() const {
    return {btnNoteBoy.Get(), btnNoteGirl.Get(), btnPlotTree.Get(), btnDialog.Get()};
}

void UIGame::Init(const std::vector<std::any>& data) {
    customFocusScale = 1;
    animator = GetSceneObject().GetComponent<Engine::Animator>();
    if (UIGameTouch* touch = uiTouch.Get(); touch && ZephConfig::MobileMode()) touch->Init(*this);
    CurMediator = std::make_shared<UIGameMediator>(*this);
    UIBase::Init(data);
    if (Engine::SceneObject* tip = noteTip.Get())
        if (Engine::Transform* label = tip->GetTransform().Find("label"))
            tipLabel = label->GetSceneObject().GetComponent<Engine::UILabel>();
    uint32_t id = 1;
    for (Engine::SceneObject* button : MenuButtons()) {
        // Counted on even for a missing button: without the third one, the dialogue log button is
        // still 4, as MenuSprite and OnTrigger expect.
        const uint32_t cellId = id++;
        if (!button) continue;
        auto& cell = button->GetOrAddComponent<UIInteractive>();
        cell.id = cellId;
        RegisterAllEvent(cell);
    }
    // Called once by hand to give the menu labels their first text and font.
    OnLanguageChanged();
    RefreshMenu();
    if (Engine::SceneObject* strip = showMenuCollider.Get()) RegisterMouseHover(*strip);
    if (Engine::SceneObject* area = showTipCollider.Get()) RegisterClick(*area, Engine::UIHandler::UIClick);
}

void UIGame::Show() {
    UIBase::Show();
    if (SaveService::sInstance) SaveService::Instance().AcquireSpecialTopic(kSpecialTopicOnShow);
}

void UIGame::OnLanguageChanged() {
    UIBase::OnLanguageChanged();
    const auto font = LocalizationService::sInstance ? LocalizationService::Instance().GetFont(EFontType::UI) : nullptr;
    uint32_t text = kMenuTextFirst;
    for (Engine::SceneObject* button : MenuButtons()) {
        // Counted like the cell ids: the third button uses kMenuTextFirst + 2 whether or not the
        // first two have labels.
        const uint32_t key = text++;
        Engine::Transform* txt = button ? button->GetTransform().Find("txt") : nullptr;
        auto* label = txt ? txt->GetSceneObject().GetComponent<Engine::UILabel>() : nullptr;
        if (!label) continue;
        label->SetText(std::string(LocalizationService::GetUIText(key)));
        if (font) label->SetFont(font);
    }
    // A note tip that is still up is laid out again from its stored topics, so it changes language
    // too.
    if (nodeTipTime >= 0 && !tipTopics_.empty()) LayTip(TopicTipText(tipTopics_));
    if (!ZephConfig::MobileMode()) {
        SetAutoDialogBtn();
        SetSkipDialogBtn();
    }
}

void UIGame::InitHandheld() {
    Engine::UIGrid* menu = menuGrid.Get();
    Engine::UIGrid* roles = roleGrid.Get();
    const bool mobile = ZephConfig::MobileMode();
    if (menu) {
        menu->GetTransform().SetLocalPosition(mobile ? Engine::Vector3{120, -100, 0} : Engine::Vector3{100, -54, 0});
        // Only the cell width is changed; the height stays as the template has it.
        if (mobile) menu->SetCellSize(130, menu->CellHeight());
    }
    if (roles)
        roles->GetTransform().SetLocalPosition(mobile ? Engine::Vector3{-65, -85, 0} : Engine::Vector3{-50, -63, 0});
    for (Engine::UIGrid* grid : {menu, roles}) {
        if (!grid) continue;
        if (mobile)
            grid->GetTransform().SetLocalScale(Engine::Vector3::One() * 1.4f);
        else
            grid->GetSceneObject().GetOrAddComponent<UIHandheldScale>();
    }
}

void UIGame::SetSwitchLabel(std::string_view path, bool on) {
    AdapterTip* bar = adapterTip.Get();
    if (!bar) return;
    std::string state =
        "(" + std::string(LocalizationService::GetUIText(on ? kSwitchOnText : kSwitchOffText)) + ")";
    if (ZephConfig::MobileMode()) state = ZephHelper::BoldText(state);
    // Looks through each direct child of the bar, so a switch present in both the keyboard and the
    // gamepad row gets the same state text.
    for (Engine::Transform* row : bar->GetTransform().Children())
        if (Engine::Transform* found = row->Find(path))
            if (auto* label = found->GetSceneObject().GetComponent<Engine::UILabel>()) label->SetText(state);
}

void UIGame::SetAutoDialogBtn() {
    SetSwitchLabel("Auto/state", SaveService::SystemSave().autoDialog);
}

void UIGame::SetSkipDialogBtn() {
    SetSwitchLabel("Skip/state", SaveService::SystemSave().skipDialog);
}

void UIGame::OnHandlerChanged() {
    UIBase::OnHandlerChanged();
    if (ZephConfig::handlerActive || ZephConfig::MobileMode()) {
        // Gamepad and touch have no pointer to bring the menu back with, so for them it does not
        // hide by itself.
        allowShowMenu = true;
    } else if (ZephConfig::kbMouseActive && allowShowMenu) {
        // Changing to keyboard and mouse with the menu allowed starts a full hide delay from 0. A
        // menu that has already hidden itself stays hidden.
        hideMenuTime = 0;
        allowChangeShowMenu = true;
    }
}

void UIGame::RefreshMenu() {
    const SystemSave* save = SaveService::sInstance ? SaveService::Instance().systemSave.get() : nullptr;
    // Without a save both buttons are hidden. This comes before Reposition, so that the grid is
    // laid out for the buttons now on show.
    if (Engine::SceneObject* girl = btnNoteGirl.Get()) girl->SetActive(save && save->OpenUIGirlBook);
    if (Engine::SceneObject* tree = btnPlotTree.Get()) tree->SetActive(save && save->OpenUIPlotTree);
    Engine::UIGrid* grid = menuGrid.Get();
    if (!grid) return;
    grid->Reposition();
    std::vector<UIInteractive*> cells;
    for (UIInteractive* cell : grid->GetSceneObject().GetComponentsInChildren<UIInteractive>()) {
        // Numbers the cells found from 0 without gaps, as their column for moving the focus. This
        // is separate from the id, which stays fixed for each button.
        cell->x = static_cast<int32_t>(cells.size());
        cells.push_back(cell);
    }
    InteractiveUIInit(cells, false);
}

void UIGame::DisplayMenu(bool show) {
    // Kept for OnFrame, which calls here only when the wanted state differs, and for
    // TouchControls.
    showMenuFlag = show;
    // Hidden by a zero scale; the grid object itself stays active.
    if (Engine::UIGrid* grid = menuGrid.Get())
        grid->GetTransform().SetLocalScale(show ? Engine::Vector3::One() : Engine::Vector3::Zero());
}

// Judges the state of the game and the screen only. The player's switch for the tips and the hide
// timer are added in OnFrame.
bool UIGame::MenuAllowed() const {
    if (ZephConfig::hideMenu || !MapMgr::MapIsValid || FlipService::IsFlipping || MaskHidesMenu(UIService::nowMask))
        return false;
    // A covering panel counts in whichever layer its template puts it: the day card is a fixed panel,
    // the illustration a pop-up, game over a scene panel.
    const UIService& service = UIService::Instance();
    const auto covers = [&service](UIName name) { return service.IsOpened(name) || service.IsPopOpened(name); };
    return std::none_of(hideMenuFixUIList.begin(), hideMenuFixUIList.end(), covers) &&
           std::none_of(hideMenuPopUIList.begin(), hideMenuPopUIList.end(), covers);
}

void UIGame::OnFrame() {
    // Comes first because it sets allowShowUITip and allowShowMenu, which the menu test below
    // reads in the same frame.
    InputMode();
    AllowShowTip();
    const bool showRole = ZephConfig::IsPlayerControllable && MapMgr::MapIsValid;
    // The grid is switched only when the state changes, not on each frame.
    if (showRole != showRoleFlag) {
        showRoleFlag = showRole;
        if (Engine::UIGrid* grid = roleGrid.Get()) grid->GetSceneObject().SetActive(showRole);
    }
    const bool menuAllowed = MenuAllowed();
    const bool showMenu = menuAllowed && ZephConfig::allowShowUITip && allowShowMenu;
    if (showMenu != showMenuFlag) DisplayMenu(showMenu);
    // Reads showMenuFlag and showRoleFlag, so both have to be up to date by now.
    TouchControls();
    TickNoteTip();
    // The key hints, the tip bar and the keys below are for gamepad and keyboard only.
    if (ZephConfig::MobileMode()) return;
    // Sets showContinue and showRoleControl, which the next call uses to decide whether there is a
    // tip worth showing.
    KeyHints();
    CheckShowTip(ZephConfig::allowShowUITip && allowShowTip && (showContinue || showRoleControl) &&
                 !TimerService::IsPause && !UIService::IsNoteGirlOpen() && !FlipService::IsFlipping);
    // Depends on menuAllowed and not on showMenu: the keys still work while the menu has hidden
    // itself or the tips are switched off.
    if (menuAllowed) MenuKeys();
    if (!TimerService::IsPause) DialogKeys();
}

void UIGame::TouchControls() {
    UIGameTouch* touch = uiTouch.Get();
    if (!touch) return;
    // The touch controls need both the menu and the role grid on show, so whatever hides either
    // one hides them too.
    const bool shown = ZephConfig::MobileMode() && showMenuFlag && showRoleFlag;
    touch->Display(shown);
    if (shown) touch->EnableInteractive(PlayerEventListener::IsCurrentEventRunable());
}

void UIGame::InitTip() {
    UIBase::InitTip();
    AdapterTip* bar = adapterTip.Get();
    // A path that is not found gives null, and KeyHints passes over that hint.
    const auto hint = [bar](std::string_view path) -> Engine::SceneObject* {
        Engine::Transform* found = bar ? bar->GetTransform().Find(path) : nullptr;
        return found ? &found->GetSceneObject() : nullptr;
    };
    tipW = hint("键鼠/W");
    tipShift = hint("键鼠/Shift");
    tipContinueMouse = hint("键鼠/Continue");
    tipA = hint("手柄/A");
    tipB = hint("手柄/B");
    tipCross = hint("手柄/Cross");
    tipContinueA = hint("手柄/Continue");
}

void UIGame::KeyHints() {
    bool changed = false;
    // Compares with the state last applied, so the hints are touched only when control of the role
    // is gained or lost.
    if (showRoleFlag != showRoleControl) {
        showRoleControl = showRoleFlag;
        for (const auto& tip : {tipW, tipShift, tipA, tipB, tipCross})
            if (Engine::SceneObject* shown = tip.Get()) shown->SetActive(showRoleControl);
        changed = true;
    }
    // The continue hints follow the dialogue box in the same way, one for the mouse and one for
    // the gamepad.
    if (UIService::IsDialogOpen() != showContinue) {
        showContinue = UIService::IsDialogOpen();
        for (const auto& tip : {tipContinueA, tipContinueMouse})
            if (Engine::SceneObject* shown = tip.Get()) shown->SetActive(showContinue);
        changed = true;
    }
    // One refresh serves both changes when they fall in the same frame, and comes after the hints
    // have been switched.
    if (AdapterTip* bar = adapterTip.Get(); bar && changed) bar->Refresh();
}

void UIGame::InputMode() {
    if (ZephConfig::handlerActive || ZephConfig::MobileMode()) {
        allowShowMenu = true;
        // The left trigger hides or shows the tips, and the menu with them, except while time is
        // paused or the girl's notebook is open.
        if (HandleInput::GetLTDown() && !TimerService::IsPause && !UIService::IsNoteGirlOpen())
            ZephConfig::allowShowUITip = !ZephConfig::allowShowUITip;
        return;
    }
    if (!ZephConfig::kbMouseActive) return;
    // Keyboard and mouse have no such switch here, so tips turned off with the gamepad come back
    // on.
    ZephConfig::allowShowUITip = true;
    // The strip's width follows the screen ratio: a full width of 1000 at 1.25 times the standard
    // ratio gives 1250, with any fraction rounded up.
    if (ZephConfig::screenRatioNow != screenRate)
        if (Engine::SceneObject* strip = showMenuCollider.Get())
            if (auto* box = strip->GetComponent<Engine::UIBoxCollider>())
                box->SetSize({std::ceil(ZephConfig::screenRatioNow * static_cast<float>(ZephConfig::screenFullW) /
                                        ZephConfig::screenRatioStandard),
                              kMenuStripHeight});
    // The timer runs only once the pointer has left the strip or the player has changed to
    // keyboard and mouse.
    if (!allowChangeShowMenu) return;
    hideMenuTime += Engine::Time::DeltaTime();
    // Hides the menu once and stops the timer; hovering the strip brings the menu back and sets
    // the time to 0.
    if (hideMenuTime > autoHideTipTime) {
        allowChangeShowMenu = false;
        allowShowMenu = false;
    }
}

void UIGame::MenuKeys() {
    Engine::SceneObject* target = nullptr;
    // The first match wins, so keys pressed in the same frame trigger one button at most.
    if (InputService::CheckOptionDown())
        target = btnNoteBoy.Get();
    else if (KBMouseInput::GetEDown() || HandleInput::GetXDown())
        target = btnNoteGirl.Get();
    else if (KBMouseInput::GetRDown() || HandleInput::GetYDown())
        target = btnPlotTree.Get();
    else if (KBMouseInput::GetTabDown() || HandleInput::GetRightStickDown())
        target = btnDialog.Get();
    if (target) Trigger(target);
}

void UIGame::DialogKeys() {
    // An open girl's notebook blocks the two switches, unless the notebook's movie is running.
    const bool allowed = ZephConfig::IsNoteBookMovieRun || !UIService::IsNoteGirlOpen();
    if (!allowed) return;
    if (InputService::CheckUILBTDown()) SetSkipDialog();
    if (InputService::CheckUIRBFDown()) SetAutoDialog();
}

void UIGame::SetSkipDialog() {
    SystemSave& save = SaveService::SystemSave();
    save.skipDialog = !save.skipDialog;
    SetSkipDialogBtn();
    // Sent only when turning on: UIDialogMediator passes it to ForeceSkipDialog, so that the row
    // already on screen reacts too. Turning off just changes the saved flag.
    if (save.skipDialog) Kestrel::Game::Notify(ZephEventType::UI_DIALOG_SKIP);
}

void UIGame::SetAutoDialog() {
    SystemSave& save = SaveService::SystemSave();
    save.autoDialog = !save.autoDialog;
    SetAutoDialogBtn();
    // Auto play uses the same notification as skip-read, since either one has to get the row on
    // screen moving.
    if (save.autoDialog) Kestrel::Game::Notify(ZephEventType::UI_DIALOG_SKIP);
}

void UIGame::PlayMotion(const std::vector<std::any>& body) {
    if (body.empty()) return;
    // Only the first entry is read; a body that does not start with a MotionUI changes nothing.
    const auto* motion = std::any_cast<MotionUI>(&body.front());
    if (motion && animator) animator->SetInteger("EMotion", static_cast<int32_t>(*motion));
}

void UIGame::UIClick(Engine::SceneObject* obj) {
    // The test for an effective click applies to keyboard and mouse only; other input passes
    // straight on.
    if (ZephConfig::kbMouseActive && !CheckClickEffective()) return;
    // The tip area is recognised by its object name. A click there continues the dialogue and does
    // not reach the base.
    if (obj && obj->Name() == "showTipCollider") {
        Kestrel::Game::Notify(ZephEventType::UI_DIALOG_CONTINUE);
        return;
    }
    UIBase::UIClick(obj);
}

void UIGame::UIHoverOver(Engine::SceneObject* obj) {
    UIBase::UIHoverOver(obj);
    if (obj && obj == showMenuCollider.Get()) {
        // Stops the timer as well as showing the menu, so it cannot hide while the pointer rests
        // on the strip.
        allowChangeShowMenu = false;
        allowShowMenu = true;
        hideMenuTime = 0;
    } else if (UsableCell(obj)) {
        LookHovered(*obj, true);
    }
}

void UIGame::UIHoverOut(Engine::SceneObject* obj) {
    UIBase::UIHoverOut(obj);
    // Leaving the strip lets the hide timer run, from the 0 set on entering. For a button, having
    // a cell is enough here, so one that became unusable while hovered still loses its hovered
    // look.
    if (obj && obj == showMenuCollider.Get())
        allowChangeShowMenu = true;
    else if (obj && obj->GetComponent<UIInteractive>())
        LookHovered(*obj, false);
}

void UIGame::OnTrigger(Engine::SceneObject* obj) {
    const UIInteractive* cell = UsableCell(obj);
    if (!cell) return;
    // The ids are the ones Init gave out from the order of MenuButtons; the two have to be changed
    // together.
    switch (cell->id) {
        case 1: OpenSystem(); break;
        case 2: OpenNoteBook(); break;
        case 3: OpenPlotTree(); break;
        case 4: OpenDialogLog(); break;
        default: break;
    }
}

void UIGame::OpenSystem() {
    UIService& service = UIService::Instance();
    // With the panel already open nothing below runs, so the red dot and the topics are touched
    // only on a real opening.
    if (service.IsOpened(UIName::UISystem)) return;
    service.OpenUI(UIName::UISystem);
    ShowRedDot(ZephEventType::REDDOT_NOTE_BOY, false);
    SaveService& saves = SaveService::Instance();
    saves.AcquireSpecialTopic(kSpecialTopicOfSystem);
    // The second topic needs a day after the first, so opening the panel on the first day gives
    // only the one above.
    if (static_cast<int32_t>(saves.CurrentDay()) > static_cast<int32_t>(EDay::第一天))
        saves.AcquireSpecialTopic(kSpecialTopicOfSystemLater);
}

void UIGame::OpenNoteBook() {
    // RefreshMenu hides this button until the save allows the book, but MenuKeys picks the button
    // without looking at that, so the save is asked here as well.
    if (!SaveService::SystemSave().OpenUIGirlBook || UIService::IsNoteGirlOpen()) return;
    UIService::Instance().OpenUI(UIName::UINoteBookGirl);
    ShowRedDot(ZephEventType::REDDOT_NOTE_GIRL, false);
}

void UIGame::OpenPlotTree() {
    UIService& service = UIService::Instance();
    // Asks the save for the same reason as OpenNoteBook does, since a key can pick the plot tree
    // button too.
    if (!SaveService::SystemSave().OpenUIPlotTree || service.IsOpened(UIName::UIPlotTree)) return;
    service.OpenUI(UIName::UIPlotTree);
    ShowRedDot(ZephEventType::REDDOT_NOTE_PLOT, false);
}

void UIGame::OpenDialogLog() {
    UIService& service = UIService::Instance();
    // The log depends on no save flag and has no red dot to clear.
    if (!service.IsOpened(UIName::UIDialogLog)) service.OpenUI(UIName::UIDialogLog);
}

void UIGame::ShowRedDot(const std::string& key, bool show) {
    Engine::UIGrid* grid = menuGrid.Get();
    // The key doubles as the name of the dot's node under the menu grid. Without the grid or such
    // a node the call does nothing.
    if (Engine::Transform* dot = grid ? ZephHelper::FindChildNode(&grid->GetTransform(), key) : nullptr)
        dot->GetSceneObject().SetActive(show);
}

}  // namespace Zeph
