#pragma once
// The key map page beside the settings page: one layout per input device ("KB", "XB", "Touch" under
// "map"), each key label naming its key and the functions the save binds to it. It only shows;
// rebinding is the key-map popups' work, which call RefreshKeyMap.

#include <any>
#include <memory>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "ui/UICommon.h"

namespace Zeph {

class AdapterTip;
class SystemSave;
class UISetUp;

class UIKeyMap final : public UICommon {
public:
    static constexpr uint32_t kPadConfirm = 81, kPadBack = 83;
    static constexpr uint32_t kHideUI = 215, kInteractHints = 216;
    static constexpr int32_t kLabelSize = 25;
    static constexpr int32_t kLabelDepth = 4;

    // Template fields: UICommon's.
    static const Engine::ClassInfo& StaticClass();

    // data: [0] the settings page (UISetUp*). Ends hidden.
    void Init(const std::vector<std::any>& data) override;
    void OnLanguageChanged() override;
    void OnHandlerChanged() override;
    void UIClick(Engine::SceneObject* obj) override;
    void OnFrame() override;

    // Shows the layout of the active device in place of the settings page.
    void OpenUI();
    // With a gamepad an open list closes first; otherwise back to the settings page.
    void Close();
    void InitKeyMap();
    void RefreshKeyMap(bool handlerActive);

    bool hasChange() const { return hasChange_; }
    void hasChange(bool value) { hasChange_ = value; }

    Engine::Ref<UISetUp> uiSetUp;
    std::shared_ptr<SystemSave> systemSave;
    bool isHandlerKeyMap = false;
    Engine::Ref<Engine::Transform> targetKM;
    Engine::Ref<AdapterTip> keyMapTip;

private:
    bool hasChange_ = false;
};

}  // namespace Zeph
