#pragma once
// The settings page of the system menu (tab -1): volumes, the dialogue switches, window mode and size
// (desktop), language (title only), the key map page, clearing the saves (title only), back to the
// title and the contact line. Settings take effect at once; the settings save is written when the menu
// closes after a change, unless the saves were cleared less than a second before.

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "data/localisation/ELanguageName.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "screens/system/UISystemChild.h"

namespace Zeph {

class SystemSave;
class UIInteractive;
class UIInteractivePopupNode;
class UIKeyMap;
class UILabelPopup;

class UISetUp final : public UISystemChild {
public:
    static constexpr uint32_t kTipTitle = 8002;
    static constexpr uint32_t kClearText = 8106;
    static constexpr uint32_t kClickSound = 311, kTickSound = 312, kConfirmSound = 313;
    static constexpr float kVolumeStep = 0.1f;
    static constexpr float kCrossInterval = 0.5f, kCrossIntervalMin = 0.1f, kCrossSpeedUp = 0.01f;
    static constexpr float kThumbEdit = 0.3f, kThumbIdle = 0.24f;
    static constexpr float kWriteAfterClear = 1;

    // Template fields: UISystemChild's, and autoDialog, skipDialog, leftGrid, rightGrid, volumeBgmValue,
    // volumeEffectValue, volumeBgm, volumeEffect, windowModePopup, resolutionPopup, languagePopup,
    // contactLabel, contactCopy, uiKeyMap.
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;
    // Writes the settings when the menu goes with a change made.
    void OnDestroyed() override;
    void OnLanguageChanged() override;
    void InitHandheld() override;
    void PickOn(Engine::SceneObject* obj) override;
    void EndPickOn(Engine::SceneObject* obj) override;
    void OnTrigger(Engine::SceneObject* obj) override;
    void UIHoverOver(Engine::SceneObject* obj) override;
    void UIClick(Engine::SceneObject* obj) override;
    void UIPress(Engine::SceneObject* obj) override;
    bool HandlerClose() override;
    void OnFrame() override;

    void SetVolumeBgm();
    void SetVolumeEffect();
    void SetAutoDialog(bool value);
    void SetSkipDialog(bool value);
    void ScreenMode();
    void ScreenWindow();
    void ChooseLanguage();
    void SliderPress(Engine::SceneObject* obj);
    void EnableSlider(UIInteractive& cell, bool flag);
    void HandleClearSave();
    void ClickContact();
    void CopyContact();
    void InitWindowMode();
    void InitResolution();
    void InitLanguage();
    void InitHandlerLayOut(bool allowKeyMapConfirm);

    // The toggle's value: its "selected" child shown.
    static bool ToggleValue(const Engine::SceneObject* toggle);
    static void SetToggle(Engine::SceneObject* toggle, bool value);
    // The link of the contact line in that language.
    static std::string ContactLink(ELanguageName language);
    // The text after the one colon (":" or, in Japanese, "："), trimmed; "" without exactly one.
    static std::string ContactText(const std::string& label, ELanguageName language);

    bool hasChange() const { return hasChange_; }
    void hasChange(bool value) { hasChange_ = hasChange_ || value; }

    Engine::Ref<Engine::SceneObject> autoDialog;
    Engine::Ref<Engine::SceneObject> skipDialog;
    Engine::Ref<Engine::UIGrid> leftGrid;
    Engine::Ref<Engine::UIGrid> rightGrid;
    Engine::Ref<Engine::UILabel> volumeBgmValue;
    Engine::Ref<Engine::UILabel> volumeEffectValue;
    Engine::Ref<Engine::UISlider> volumeBgm;
    Engine::Ref<Engine::UISlider> volumeEffect;
    Engine::Ref<UILabelPopup> windowModePopup;
    Engine::Ref<UILabelPopup> resolutionPopup;
    Engine::Ref<UILabelPopup> languagePopup;
    Engine::Ref<Engine::UILabel> contactLabel;
    Engine::Ref<Engine::SceneObject> contactCopy;
    Engine::Ref<UIKeyMap> uiKeyMap;
    float allowCloseTime = 0;
    bool disableClear = false;
    float crossTime = 0;
    float crossInterval = kCrossInterval;
    std::shared_ptr<SystemSave> systemSave;
    Engine::Ref<UIInteractivePopupNode> keyMapPopupConfirm;
    std::map<std::string, ELanguageName> languageNameDic;
    std::map<std::string, EWindowMode> windowModeNameDic;

private:
    // The page's focus cell of that object name; null when it has none.
    UIInteractive* Cell(std::string_view name) const;
    UIInteractive* EditedSlider() const;
    UILabelPopup* OpenPopup() const;
    void ListRowColour(const UILabelPopup* popup, const Engine::Color& colour);
    void StepSlider(UIInteractive& cell, float direction);
    // Shows the slider's value and stores it when it changed, bringing the music and map sounds to it;
    // true when stored with the audio system there.
    bool TakeVolume(const Engine::UISlider* slider, Engine::UILabel* shown, float& stored);
    // A row of an open list marked in its list as focused, or no longer.
    void MarkListRow(Engine::SceneObject* obj, bool isFocus);
    // "auto" or "skip": the toggle flips and its setting follows.
    void FlipToggle(std::string_view name);

    std::vector<Engine::Ref<UIInteractive>> cells_;
    bool hasChange_ = false;
};

}  // namespace Zeph
