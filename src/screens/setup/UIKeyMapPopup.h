#pragma once
// A drop-down of key icons: which gamepad button or key a re-bindable function uses, or which face
// button confirms. A choice is written into the settings at once (a function that held the chosen
// button or key takes the old one), the input follows, and the owning page is marked changed.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Enums.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UISprite.h"
#include "ui/widgets/popups/UILabelPopup.h"

namespace Zeph {

class SystemSave;

class UIKeyMapPopup final : public UILabelPopup {
public:
    static constexpr int kMinIconSize = 35;

    // Template fields: UILabelPopup's, and itemIconName, iconSize.
    static const Engine::ClassInfo& StaticClass();

    void Init(UICommon* parent, std::shared_ptr<SystemSave> save, EKeyMapFunction function, bool okCancle);
    // The options of the device kind, with the current binding chosen.
    void InitKeyOption(bool handler);
    // The change callback: applies the chosen option.
    void Settingkey();
    void SetInfoFocus(bool isFocus) override;
    void SetItemFocus(Engine::SceneObject* itemGo, bool isFocus) override;
    void InitLabel(Engine::UILabel& label) override;

    std::string itemIconName;
    int32_t iconSize = 0;
    Engine::Ref<Engine::UISprite> infoIcon;
    std::shared_ptr<SystemSave> systemSave;
    EKeyMapFunction keyMapFunction = EKeyMapFunction::None;
    EKeyMapHandler nowKeyMapHandler = EKeyMapHandler::None;
    EKeyMapKB nowKeyMapKB = EKeyMapKB::None;
    EConfirmStyle nowConfirmStyle = EConfirmStyle::A确认B取消;
    bool handlerActive = false;
    bool isOkCancle = false;

private:
    // A key icon of the device kind named `name`, sized by the atlas's rule.
    void ShowIcon(Engine::UISprite& icon, const std::string& name) const;
    // The owning page learns of the change: the key map page redraws, the settings page rebuilds this.
    void TellOwner();
};

}  // namespace Zeph
