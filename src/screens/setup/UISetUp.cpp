/*
 * Binds the settings page's controls to the shared SystemSave. Init collects the focus cells,
 * hooks the change callbacks and then loads the saved values into sliders, toggles and lists. From
 * then on, clicks, hovers, presses and the per-frame gamepad polling end in small setters that
 * compare with the save, store a real difference and mark the page changed. Lists work by
 * displayed text, so dictionaries lead from a localised name back to its enum value and are
 * rebuilt when the language changes. Slider editing is a page-wide state that also blocks focus
 * movement. OnDestroyed turns the change mark into a save request.
 */
#include "screens/setup/UISetUp.h"

#include <algorithm>
#include <cstdio>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIWidget.h"
#include "screens/setup/UIKeyMap.h"
#include "screens/system/UISystem.h"
#include "ui/HandleInput.h"
#include "ui/InputService.h"
#include "ui/UIService.h"
#include "ui/focus/UIInteractive.h"
#include "ui/focus/UIInteractivePopupItem.h"
#include "ui/focus/UIInteractivePopupNode.h"
#include "ui/widgets/adapters/AdapterTip.h"
#include "ui/widgets/popups/UILabelPopup.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

// Local position of the contact line when the page has fewer entries: with the clear entry hidden,
// or in mobile mode.
const Engine::Vector3 kContactInGame{100, -10, 0};
// Inclusive bound of the loop in InitLanguage, so 13 values (0 to 12) are offered. A language
// numbered above it would not appear in the list.
constexpr int32_t kLastLanguage = 12;

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// Sets one direction of one cell, so a two-way connection takes two calls. A null `from` is
// skipped, while a null `to` is written and clears that side.
void Link(UIInteractive* from, Engine::Ref<UIInteractive> UIInteractive::*side, UIInteractive* to) {
    if (from) from->*side = to;
}

void Colour(Engine::SceneObject* object, const Engine::Color& colour) {
    if (auto* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr) widget->SetColor(colour);
}

}  // namespace

const Engine::ClassInfo& UISetUp::StaticClass() {
    static const auto info = Engine::ComponentClass<UISetUp>("Zeph.UISetUp")
                                 .Base<UISystemChild>()
                                 .Field<&UISetUp::autoDialog>("autoDialog")
                                 .Field<&UISetUp::skipDialog>("skipDialog")
                                 .Field<&UISetUp::leftGrid>("leftGrid")
                                 .Field<&UISetUp::rightGrid>("rightGrid")
                                 .Field<&UISetUp::volumeBgmValue>("volumeBgmValue")
                                 .Field<&UISetUp::volumeEffectValue>("volumeEffectValue")
                                 .Field<&UISetUp::volumeBgm>("volumeBgm")
                                 .Field<&UISetUp::volumeEffect>("volumeEffect")
                                 .Field<&UISetUp::windowModePopup>("windowModePopup")
                                 .Field<&UISetUp::resolutionPopup>("resolutionPopup")
                                 .Field<&UISetUp::languagePopup>("languagePopup")
                                 .Field<&UISetUp::contactLabel>("contactLabel")
                                 .Field<&UISetUp::contactCopy>("contactCopy")
                                 .Field<&UISetUp::uiKeyMap>("uiKeyMap")
                                 .Build();
    return *info;
}

// The order matters. systemSave and cells_ come first because the link changes, Cell() and the
// setters below rely on them. Callbacks are attached before the values are loaded, and the lists
// are initialised before they are filled.
void UISetUp::Init(const std::vector<std::any>& data) {
    systemSave = SaveService::Instance().systemSave;
    std::vector<UIInteractive*> listed;
    for (UIInteractive* cell : GetSceneObject().GetComponentsInChildren<UIInteractive>(true)) {
        const std::string_view name = cell->GetSceneObject().Name();
        // The confirm cell stays out of both `listed` and cells_, so Cell("confirm") finds nothing
        // and the layout code has to go through keyMapPopupConfirm.
        if (name == "confirm") {
            keyMapPopupConfirm = dynamic_cast<UIInteractivePopupNode*>(cell);
            continue;
        }
        // Outside the title the clear entry is hidden and left out of cells_, so a later
        // Cell("clear") gives null. disableClear records this for the layout code.
        if (name == "clear" && !UIService::IsMainOpen()) {
            cell->GetSceneObject().SetActive(false);
            disableClear = true;
            continue;
        }
        listed.push_back(cell);
        cells_.emplace_back(cell);
    }
    // With the clear cell gone its neighbours are joined directly: window and home sideways,
    // keyMap and home vertically. Both directions are set for each pair, otherwise the focus could
    // go across but not come back.
    if (disableClear) {
        Link(Cell("window"), &UIInteractive::right, Cell("home"));
        Link(Cell("home"), &UIInteractive::left, Cell("window"));
        Link(Cell("home"), &UIInteractive::up, Cell("keyMap"));
        Link(Cell("keyMap"), &UIInteractive::down, Cell("home"));
        if (Engine::UILabel* contact = contactLabel.Get())
            contact->GetTransform().SetLocalPosition(kContactInGame);
    }
    UISystemChild::Init(data);

    // The callbacks hold a Ref and ask it for the page at each call, so one that fires when the
    // page is gone does nothing instead of using a dangling `this`.
    const auto self = Engine::Ref<UISetUp>(this);
    const auto call = [self](void (UISetUp::*handler)()) {
        return [self, handler] {
            if (UISetUp* page = self.Get()) (page->*handler)();
        };
    };
    if (Engine::UISlider* bgm = volumeBgm.Get()) {
        bgm->onChange.push_back(call(&UISetUp::SetVolumeBgm));
        bgm->SetValue(systemSave->volumeBgm);
    }
    if (Engine::UISlider* effect = volumeEffect.Get()) {
        effect->onChange.push_back(call(&UISetUp::SetVolumeEffect));
        effect->SetValue(systemSave->volumeEffect);
    }
    // Called outright so that the value labels are filled even if SetValue raised no change. A
    // slider value equal to the stored one leaves the page unmarked.
    SetVolumeBgm();
    SetVolumeEffect();
    for (Engine::SceneObject* toggle : {autoDialog.Get(), skipDialog.Get()}) {
        if (!toggle) continue;
        for (const char* part : {"selected", "bg"})
            if (Engine::Transform* child = toggle->GetTransform().Find(part))
                Colour(&child->GetSceneObject(), ZephConfig::uiLabelNormalColor);
    }
    // Loading goes through SetToggle, which touches the picture alone. The setting and the change
    // mark belong to SetAutoDialog and SetSkipDialog.
    SetToggle(autoDialog.Get(), systemSave->autoDialog);
    SetToggle(skipDialog.Get(), systemSave->skipDialog);
    const std::pair<UILabelPopup*, void (UISetUp::*)()> lists[] = {
        {windowModePopup.Get(), &UISetUp::ScreenMode},
        {resolutionPopup.Get(), &UISetUp::ScreenWindow},
        {languagePopup.Get(), &UISetUp::ChooseLanguage}};
    for (const auto& [popup, handler] : lists) {
        if (!popup) continue;
        popup->Init(this);
        popup->onChange.push_back(call(handler));
        RegisterMouseHover(popup->GetSceneObject());
    }
    InitWindowMode();
    InitResolution();
    InitLanguage();
    // The size list follows the mode from the start, also when filling the list changed no value.
    ScreenMode();
    if (Engine::Transform* version = GetTransform().Find("Version"))
        if (auto* label = version->GetSceneObject().GetComponent<Engine::UILabel>())
            label->SetText(ZephConfig::setupConfig ? ZephConfig::setupConfig->packageName : std::string());

    // The slider cells need press events on top of the common ones, because SliderPress moves the
    // focus to them while a list is open.
    for (UIInteractive* cell : listed) {
        RegisterAllEvent(*cell);
        if (cell->GetSceneObject().Name() == "slider")
            RegisterPress(cell->GetSceneObject(), Engine::UIHandler::UIPress);
    }
    InteractiveUIInit(listed, ZephConfig::handlerActive);
    if (UIKeyMap* keyMap = uiKeyMap.Get()) keyMap->Init({this});
    if (Engine::UILabel* contact = contactLabel.Get()) RegisterPointer(contact->GetSceneObject());
    if (Engine::SceneObject* copy = contactCopy.Get()) RegisterPointer(*copy);
    Close();
}

// Returns the first match in the order the cells were collected. Names need not be unique: both
// volume cells are called "slider", which is why StepSlider tells them apart by their parent row.
UIInteractive* UISetUp::Cell(std::string_view name) const {
    for (const auto& cell : cells_)
        if (cell && cell->GetSceneObject().Name() == name) return cell.Get();
    return nullptr;
}

// Mobile mode drops the window, size and key map entries but keeps the contact line, moved to its
// other place. Otherwise the contact line is hidden and the rest is left to InitHandlerLayOut. The
// parent of a list is hidden rather than the list itself, so that its caption goes with it.
void UISetUp::InitHandheld() {
    auto hideRow = [](UILabelPopup* popup) {
        if (Engine::Transform* row = popup ? popup->GetTransform().Parent() : nullptr)
            row->GetSceneObject().SetActive(false);
    };
    if (ZephConfig::MobileMode()) {
        hideRow(windowModePopup.Get());
        hideRow(resolutionPopup.Get());
        if (UIInteractivePopupNode* confirm = keyMapPopupConfirm.Get())
            confirm->GetSceneObject().SetActive(false);
        if (UIInteractive* keyMap = Cell("keyMap")) keyMap->GetSceneObject().SetActive(false);
        // The grids are repositioned after the rows are hidden, so that the layout is worked out
        // from the final set of rows.
        for (Engine::UIGrid* grid : {leftGrid.Get(), rightGrid.Get()})
            if (grid) grid->Reposition();
        if (Engine::UILabel* contact = contactLabel.Get())
            contact->GetTransform().SetLocalPosition(kContactInGame);
        return;
    }
    if (Engine::UILabel* contact = contactLabel.Get()) contact->GetSceneObject().SetActive(false);
    InitHandlerLayOut(false);
}

// Hides the window and size rows and rewires the focus around the gap. Language becomes the top of
// its column, and `below` is the cell under it: the confirm cell when it is allowed and present,
// else "auto". With it allowed, the column reads language, confirm, auto; without it, language,
// auto.
void UISetUp::InitHandlerLayOut(bool allowKeyMapConfirm) {
    for (UILabelPopup* popup : {windowModePopup.Get(), resolutionPopup.Get()})
        if (Engine::Transform* row = popup ? popup->GetTransform().Parent() : nullptr)
            row->GetSceneObject().SetActive(false);
    UIInteractive* confirm = keyMapPopupConfirm.Get();
    if (confirm) confirm->GetSceneObject().SetActive(allowKeyMapConfirm);
    if (Engine::UIGrid* grid = leftGrid.Get()) grid->Reposition();
    UIInteractive* below = allowKeyMapConfirm && confirm ? confirm : Cell("auto");
    UIInteractive* language = Cell("language");
    Link(language, &UIInteractive::up, nullptr);
    Link(language, &UIInteractive::down, below);
    Link(below, &UIInteractive::up, language);
    if (UIInteractive* clear = Cell("clear"); clear && !disableClear) {
        Link(below, &UIInteractive::right, clear);
        Link(clear, &UIInteractive::left, below);
        // With a clear entry, `below` is already paired with it, so home leads left to the next
        // row down: "auto" when the confirm cell takes the upper place, "skip" when "auto" does.
        Link(Cell("home"), &UIInteractive::left, allowKeyMapConfirm ? Cell("auto") : Cell("skip"));
    } else {
        Link(Cell("home"), &UIInteractive::left, below);
    }
    if (allowKeyMapConfirm) Link(Cell("auto"), &UIInteractive::up, confirm);
}

// The shown state of the "selected" child is the toggle's value; no separate flag is kept. A
// missing toggle or child reads as false.
bool UISetUp::ToggleValue(const Engine::SceneObject* toggle) {
    const Engine::Transform* selected = toggle ? toggle->GetTransform().Find("selected") : nullptr;
    return selected && selected->GetSceneObject().ActiveSelf();
}

// Any name other than "auto" is taken as "skip", so callers check the name first. The setting
// receives the value read back from the toggle, which keeps what is stored equal to what is shown.
void UISetUp::FlipToggle(std::string_view name) {
    const bool isAuto = name == "auto";
    Engine::SceneObject* toggle = isAuto ? autoDialog.Get() : skipDialog.Get();
    SetToggle(toggle, !ToggleValue(toggle));
    if (isAuto)
        SetAutoDialog(ToggleValue(toggle));
    else
        SetSkipDialog(ToggleValue(toggle));
}

void UISetUp::SetToggle(Engine::SceneObject* toggle, bool value) {
    if (Engine::Transform* selected = toggle ? toggle->GetTransform().Find("selected") : nullptr)
        selected->GetSceneObject().SetActive(value);
}

// `stored` is a reference into systemSave and is written before the audio updates, which receive
// no value from here. The label is refreshed even when nothing changed. A false result also covers
// a value that was stored while no audio system exists, so it does not mean "unchanged".
bool UISetUp::TakeVolume(const Engine::UISlider* slider, Engine::UILabel* shown, float& stored) {
    if (!slider) return false;
    const float value = slider->Value();
    if (shown) shown->SetText(OneDecimal(value));
    if (value == stored) return false;
    stored = value;
    hasChange(true);
    if (!AudioSystem::haveInstance()) return false;
    AudioSystem::Get().UpdateBgmVolum();
    AudioSystem::Get().UpdateMapEffectVolum();
    return true;
}

void UISetUp::SetVolumeBgm() {
    TakeVolume(volumeBgm.Get(), volumeBgmValue.Get(), systemSave->volumeBgm);
}

void UISetUp::SetVolumeEffect() {
    // True from TakeVolume guarantees an audio system, so Get() needs no further test here.
    if (TakeVolume(volumeEffect.Get(), volumeEffectValue.Get(), systemSave->volumeEffect))
        AudioSystem::Get().UpdateSystemEffectVolum();
}

void UISetUp::SetAutoDialog(bool value) {
    // Setting the same value again must not mark the page changed, since the mark leads to a save
    // when the page goes.
    if (value == systemSave->autoDialog) return;
    systemSave->autoDialog = value;
    hasChange(true);
}

void UISetUp::SetSkipDialog(bool value) {
    if (value == systemSave->skipDialog) return;
    systemSave->skipDialog = value;
    hasChange(true);
}

// Rebuilds the list in the current language. The dictionary is cleared as well, or names from the
// previous language would stay as keys.
void UISetUp::InitWindowMode() {
    UILabelPopup* popup = windowModePopup.Get();
    if (!popup) return;
    windowModeNameDic.clear();
    popup->items.clear();
    for (EWindowMode mode : {EWindowMode::全屏模式, EWindowMode::窗口模式, EWindowMode::无边框窗口模式}) {
        const std::string name = LocalizationService::GetWindowModeName(mode);
        popup->items.push_back(name);
        windowModeNameDic[name] = mode;
    }
    // The dictionary is complete before SetValue runs. If that raises the change callback,
    // ScreenMode finds the saved mode under this name, sees no difference and stores nothing.
    const std::string saved = LocalizationService::GetWindowModeName(systemSave->windowMode);
    popup->SetValue(saved);
    popup->SetInfo(saved);
}

// Offers the sizes that GetWindowSize gives a name for on this screen and skips the others. The
// saved size is shown by its own name whether or not it made the list.
void UISetUp::InitResolution() {
    UILabelPopup* popup = resolutionPopup.Get();
    if (!popup) return;
    popup->items.clear();
    const std::array<int32_t, 2> screen =
        ZephConfig::fullScreenSize.value_or(ZephHelper::GetFullScreenSize());
    // The loop ends at W2560x1440 inclusive, as does the one in ScreenWindow. A size numbered
    // above it would need both bounds moved.
    for (int32_t n = 0; n <= static_cast<int32_t>(EWindowSize::W2560x1440); ++n)
        if (const auto name = ZephHelper::GetWindowSize(static_cast<EWindowSize>(n), screen))
            popup->items.push_back(*name);
    const std::string saved = ZephHelper::GetWindowSizeName(systemSave->windowSize);
    popup->SetValue(saved);
    popup->SetInfo(saved);
}

// On the title all languages can be chosen. Elsewhere the list is switched off, greyed and holds
// the current language as its one entry, so ChooseLanguage has nothing different to pick.
void UISetUp::InitLanguage() {
    UILabelPopup* popup = languagePopup.Get();
    if (!popup) return;
    popup->items.clear();
    languageNameDic.clear();
    const std::string current = LocalizationService::GetLanguageName(systemSave->language);
    if (UIService::IsMainOpen()) {
        for (int32_t n = 0; n <= kLastLanguage; ++n) {
            const auto language = static_cast<ELanguageName>(n);
            const std::string name = LocalizationService::GetLanguageName(language);
            popup->items.push_back(name);
            languageNameDic[name] = language;
        }
    } else {
        popup->Active(false);
        ListRowColour(popup, ZephConfig::uiDisableColor);
        popup->items.push_back(current);
        languageNameDic[current] = systemSave->language;
    }
    popup->SetValue(current);
    popup->SetInfo(current);
}

void UISetUp::ListRowColour(const UILabelPopup* popup, const Engine::Color& colour) {
    const Engine::Transform* row = popup ? popup->GetTransform().Parent() : nullptr;
    if (Engine::Transform* label = row ? row->Find("label") : nullptr)
        Colour(&label->GetSceneObject(), colour);
}

// Serves as the change callback and as a plain refresh from Init. The first part acts on a mode
// that differs from the saved one; the second runs each time and enables the size list in windowed
// mode alone.
void UISetUp::ScreenMode() {
    UILabelPopup* popup = windowModePopup.Get();
    if (!popup) return;
    if (const auto it = windowModeNameDic.find(popup->Value());
        it != windowModeNameDic.end() && it->second != systemSave->windowMode) {
        // The save is updated first because InitWindowMode reads it for the shown name, and a
        // nested callback then finds no difference. InitWindowMode also clears the dictionary, so
        // `it` is invalid from that call on.
        systemSave->windowMode = it->second;
        InitWindowMode();
        SaveService::Instance().SetScreen();
        hasChange(true);
    }
    const bool windowed = systemSave->windowMode == EWindowMode::窗口模式;
    if (UILabelPopup* sizes = resolutionPopup.Get()) {
        sizes->Active(windowed);
        ListRowColour(sizes, windowed ? ZephConfig::uiLabelNormalColor : ZephConfig::uiDisableColor);
    }
}

void UISetUp::ScreenWindow() {
    UILabelPopup* popup = resolutionPopup.Get();
    if (!popup) return;
    const std::string value = popup->Value();
    popup->SetInfo(value);
    for (int32_t n = 0; n <= static_cast<int32_t>(EWindowSize::W2560x1440); ++n) {
        const auto size = static_cast<EWindowSize>(n);
        // The popup's text is matched against GetWindowSizeName although the entries came from
        // GetWindowSize, so both must spell a size the same way or the choice is ignored. Picking
        // the current size falls through the loop without storing or resizing.
        if (ZephHelper::GetWindowSizeName(size) != value || size == systemSave->windowSize) continue;
        systemSave->windowSize = size;
        InitResolution();
        SaveService::Instance().SetScreen();
        hasChange(true);
        return;
    }
}

// The page does not write systemSave->language here; the choice is handed to LocalizationService.
// Unknown text and the current language are ignored. OnLanguageChanged rebuilds languageNameDic,
// so `it` must not be read after the change.
void UISetUp::ChooseLanguage() {
    const UILabelPopup* popup = languagePopup.Get();
    if (!popup) return;
    const auto it = languageNameDic.find(popup->Value());
    if (it == languageNameDic.end() || it->second == systemSave->language) return;
    LocalizationService::Instance().ChangeLanguage(it->second);
    hasChange(true);
}

// The window mode names are dictionary keys as well as labels. Without refilling them, the list
// would keep showing names in the old language.
void UISetUp::OnLanguageChanged() {
    UISystemChild::OnLanguageChanged();
    InitLanguage();
    InitWindowMode();
    if (AdapterTip* tip = adapterTip.Get()) tip->Refresh();
}

UILabelPopup* UISetUp::OpenPopup() const {
    for (UILabelPopup* popup : {windowModePopup.Get(), resolutionPopup.Get(), languagePopup.Get()})
        if (popup && popup->IsOpen()) return popup;
    return nullptr;
}

// Searches the cells instead of asking for the focused one, so a slider still in edit state is
// found even if the focus has moved on.
UIInteractive* UISetUp::EditedSlider() const {
    for (const auto& cell : cells_)
        if (cell && cell->editable() && cell->GetSceneObject().Name() == "slider") return cell.Get();
    return nullptr;
}

// Component checks come before names: a list row submits its list, a list cell opens or closes
// through Click, and the rest is told apart by object name. Those names are therefore part of the
// contract with the template. The row submitted is the one MarkListRow last marked.
void UISetUp::OnTrigger(Engine::SceneObject* obj) {
    if (!obj) return;
    if (auto* item = obj->GetComponent<UIInteractivePopupItem>()) {
        if (UIZephPopup* popup = item->parentPopup.Get()) popup->Submit();
    } else if (auto* node = obj->GetComponent<UIInteractivePopupNode>(); node && node->popup) {
        node->popup->Click();
    } else {
        const std::string_view name = obj->Name();
        if (name == "auto" || name == "skip") {
            FlipToggle(name);
        } else if (name == "keyMap") {
            if (UIKeyMap* keyMap = uiKeyMap.Get()) keyMap->OpenUI();
        } else if (name == "home") {
            if (UISystem* menu = ParentSystem()) menu->BackHome();
        } else if (name == "clear") {
            HandleClearSave();
        } else if (name == "slider") {
            if (auto* cell = obj->GetComponent<UIInteractive>()) EnableSlider(*cell, true);
        }
    }
    AudioSystem::PlayEffect(kConfirmSound);
}

// Contact and copy are handled here, and the three page actions go to the base class. Sliders are
// left out because hover and press put them into editing. For other cells a mouse click must first
// pass CheckClickEffective, then takes the focus, and "auto" or "skip" flips at once.
void UISetUp::UIClick(Engine::SceneObject* obj) {
    if (!obj) return;
    const std::string_view name = obj->Name();
    if (name == "Contact" || name == "copy") {
        if (name == "Contact")
            ClickContact();
        else
            CopyContact();
        AudioSystem::PlayEffect(kClickSound);
    } else if (name == "keyMap" || name == "clear" || name == "home") {
        UISystemChild::UIClick(obj);
    } else if (name != "slider") {
        if (ZephConfig::kbMouseActive && !CheckClickEffective()) return;
        if (auto* cell = obj->GetComponent<UIInteractive>()) SetNowUIInteractive(cell, false);
        if (name == "auto" || name == "skip") {
            FlipToggle(name);
            AudioSystem::PlayEffect(kTickSound);
        }
    }
}

void UISetUp::UIHoverOver(Engine::SceneObject* obj) {
    if (!obj) return;
    auto* cell = obj->GetComponent<UIInteractive>();
    // While a list is open only its rows take the focus.
    if (OpenPopup() && !obj->GetComponent<UIInteractivePopupItem>()) return;
    // Hovering a slider focuses it and starts editing in one go, without a separate confirm.
    if (cell && obj->Name() == "slider") {
        SetNowUIInteractive(cell, false);
        EnableSlider(*cell, true);
        return;
    }
    UISystemChild::UIHoverOver(obj);
}

void UISetUp::PickOn(Engine::SceneObject* obj) {
    UISystemChild::PickOn(obj);
    MarkListRow(obj, true);
}

// Leaving a slider ends its editing. Without this the movement blocks set by EnableSlider would
// stay on after the focus has gone.
void UISetUp::EndPickOn(Engine::SceneObject* obj) {
    UISystemChild::EndPickOn(obj);
    MarkListRow(obj, false);
    if (auto* cell = obj ? obj->GetComponent<UIInteractive>() : nullptr; cell && cell->editable())
        EnableSlider(*cell, false);
}

void UISetUp::MarkListRow(Engine::SceneObject* obj, bool isFocus) {
    const auto* item = obj ? obj->GetComponent<UIInteractivePopupItem>() : nullptr;
    UIZephPopup* popup = item ? item->parentPopup.Get() : nullptr;
    if (!popup) return;
    // The focused row is the one the use key chooses.
    if (isFocus)
        popup->PickOn(item->y);
    else
        popup->EndPickOn(item->y);
}

void UISetUp::UIPress(Engine::SceneObject* obj) {
    if (obj && obj->Name() == "slider")
        SliderPress(obj);
    else
        UISystemChild::UIPress(obj);
}

// Acts while a list is open, when UIHoverOver ignores everything but list rows. The press then
// does what hovering normally does: it releases the old cell, focuses the slider and starts
// editing. With no list open, or on the cell already focused, it does nothing.
void UISetUp::SliderPress(Engine::SceneObject* obj) {
    auto* cell = obj ? obj->GetComponent<UIInteractive>() : nullptr;
    if (!cell || !OpenPopup() || cell == NowUIInteractive()) return;
    if (UIInteractive* old = NowUIInteractive()) old->EndPitchOn();
    SetNowUIInteractive(cell, false);
    EnableSlider(*cell, true);
}

// The thumb's size and colour are optional decoration, skipped when there is no slider or thumb;
// the edit state is set regardless. The two forbidden flags belong to the page, not to the cell,
// so they follow the latest call whichever slider it was for.
void UISetUp::EnableSlider(UIInteractive& cell, bool flag) {
    if (auto* slider = cell.GetSceneObject().GetComponentInChildren<Engine::UISlider>();
        slider && slider->Thumb()) {
        Engine::SceneObject* thumb = slider->Thumb();
        thumb->GetTransform().SetLocalScale(Engine::Vector3::One() * (flag ? kThumbEdit : kThumbIdle));
        Colour(thumb, flag ? ZephConfig::uiIconFocusColor : ZephConfig::uiIconNormalColor);
    }
    cell.editable(flag);
    forbiddenCrossMove = forbiddenJoystickMove = flag;
}

// The sign of `direction` decides, not its size: a stick at 0.2 moves the volume by the full step,
// say from 0.5 to 0.6. Zero would count as down, so OnFrame returns before calling with it. The
// change callback attached in Init then stores the new value.
void UISetUp::StepSlider(UIInteractive& cell, float direction) {
    const Engine::Transform* row = cell.GetTransform().Parent();
    const std::string_view name = row ? row->GetSceneObject().Name() : std::string_view();
    Engine::UISlider* slider = name == "bgm"      ? volumeBgm.Get()
                               : name == "effect" ? volumeEffect.Get()
                                                  : nullptr;
    if (slider) slider->SetValue(slider->Value() + (direction > 0 ? kVolumeStep : -kVolumeStep));
}

// Polling rests in mobile mode, under a global dialog and while the key map page is showing, so
// that input meant for those does not reach the cells behind them.
void UISetUp::OnFrame() {
    if (ZephConfig::MobileMode() || UIService::IsGlobalOpen()) return;
    if (UIKeyMap* keyMap = uiKeyMap.Get(); keyMap && keyMap->GetSceneObject().ActiveSelf()) return;
    InputKey();
    if (InputService::CheckUIOK())
        if (UIInteractive* cell = NowUIInteractive()) cell->Use();
    // Fetched again after InputKey and Use, as either may have moved the focus or changed the edit
    // state.
    UIInteractive* edited = NowUIInteractive();
    if (!ZephConfig::handlerActive || !edited || !edited->editable()) return;
    // The first input that is not zero wins, in the order horizontal move, vertical move, cross X,
    // cross Y. Up and right therefore step alike if both report positive values.
    float direction = InputService::GetMoveH();
    if (direction == 0) direction = InputService::GetMoveV();
    if (direction == 0) direction = HandleInput::GetCrossX();
    if (direction == 0) direction = HandleInput::GetCrossY();
    if (direction == 0) {
        // Releasing resets the repeat. With crossTime at 0 the next press steps at once, provided
        // the game has run longer than the half-second interval.
        crossTime = 0;
        crossInterval = kCrossInterval;
        return;
    }
    const auto now = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    if (now - crossTime > crossInterval) {
        crossTime = now;
        StepSlider(*edited, direction);
    }
    // The interval shrinks per frame held, not per step. At 60 frames a second, the second step
    // follows the first after about 19 frames (0.317 s against an interval then at 0.31), and the
    // floor of 0.1 is reached after some 40 frames.
    crossInterval = std::max(crossInterval - kCrossSpeedUp, kCrossIntervalMin);
}

// Each call backs out of one layer and answers false for it: first an open list, then a slider
// being edited. It answers true once neither is left. While the key map page is showing it answers
// false and changes nothing.
bool UISetUp::HandlerClose() {
    if (UIKeyMap* keyMap = uiKeyMap.Get(); keyMap && keyMap->GetSceneObject().ActiveSelf()) return false;
    if (!ZephConfig::handlerActive) return true;
    if (UILabelPopup* popup = OpenPopup()) {
        popup->CloseSelf();
        return false;
    }
    if (UIInteractive* cell = EditedSlider()) {
        EnableSlider(*cell, false);
        return false;
    }
    return true;
}

// Nothing is cleared until the dialog runs the first callback. That callback does the save work
// before asking for the page, so the clearing completes even if the page has gone by then.
void UISetUp::HandleClearSave() {
    const auto self = Engine::Ref<UISetUp>(this);
    UIService::Instance().ShowGlobalTip(
        std::string(LocalizationService::GetUIText(kTipTitle)),
        std::string(LocalizationService::GetUIText(kClearText)),
        [self] {
            SaveService& saves = SaveService::Instance();
            saves.systemSave->Reset();
            saves.manualSave->ClearSave();
            saves.ExportManualSave();
            if (UIService::IsMainOpen()) Kestrel::Game::Notify(ZephEventType::UI_MAIN_REFRESH);
            if (UISetUp* page = self.Get()) {
                // The mark makes OnDestroyed request a settings save, and the time lets it hold
                // back the immediate write for a second.
                page->hasChange(true);
                page->allowCloseTime = static_cast<float>(Engine::Time::UnscaledTime());
            }
        },
        [] {}, true, "");
}

std::string UISetUp::ContactLink(ELanguageName language) {
    switch (language) {
        case ELanguageName::简体中文:
        case ELanguageName::繁体中文:
            return "https://example.org/zeph/group";
        case ELanguageName::日语:
            return "https://example.org/zeph/account";
        default:
            return "https://example.org/zeph/server";
    }
}

// For "Group: 12 34 " the colon is at 5, the rest is " 12 34 " and the result "12 34", inner
// blanks kept. "A: b:c" has a second colon and gives "". The full-width colon takes several bytes
// in UTF-8, hence colon.size() instead of 1.
std::string UISetUp::ContactText(const std::string& label, ELanguageName language) {
    const std::string colon = language == ELanguageName::日语 ? "：" : ":";
    const size_t at = label.find(colon);
    if (at == std::string::npos || label.find(colon, at + colon.size()) != std::string::npos) return "";
    std::string text = label.substr(at + colon.size());
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.front()))) text.erase(text.begin());
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

void UISetUp::ClickContact() {
    Engine::Runtime::Get().GetPlatform().OpenUrl(ContactLink(systemSave->language));
}

// A missing label, or a text ContactText cannot split, still reaches the clipboard call as an
// empty string.
void UISetUp::CopyContact() {
    const Engine::UILabel* label = contactLabel.Get();
    Engine::Runtime::Get().GetPlatform().SetClipboard(label ? ContactText(label->Text(), systemSave->language)
                                                            : std::string());
}

void UISetUp::OnDestroyed() {
    UISystemChild::OnDestroyed();
    // sInstance is tested before Instance() is used, so that a page going down after the save
    // service leaves it alone. hasChange_ cannot fall back to false, because its setter combines
    // values with "or".
    if (!hasChange_ || !SaveService::sInstance) return;
    SaveService& saves = SaveService::Instance();
    saves.saveSystemFlag = true;
    // Right after a clearing the written slots file stands alone a moment; the next map change or the
    // quit writes the settings.
    if (Engine::Time::UnscaledTime() - allowCloseTime > kWriteAfterClear) saves.ExportSystemSave(true);
}

}  // namespace Zeph
