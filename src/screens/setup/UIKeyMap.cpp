/*
 * Shows what each key or button does, on the layout that fits the active input device, while the
 * settings page is hidden. Init styles the labels, takes the shared save and ends in Close. OpenUI
 * picks a layout and stores it in targetKM, then InitKeyMap and RefreshKeyMap write its texts from
 * the save. RefreshKeyMap can run again after a binding changes, because it builds each label's
 * list from scratch.
 */
#include "screens/setup/UIKeyMap.h"

#include <string_view>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "screens/setup/UISetUp.h"
#include "ui/InputService.h"
#include "ui/focus/UIInteractive.h"
#include "ui/widgets/adapters/AdapterTip.h"
#include "ui/widgets/localization/LocalizationKeyMapText.h"
#include "ui/widgets/popups/UIZephPopup.h"

namespace Zeph {

namespace {

const Engine::Vector3 kHandheldBack{35, 768, 0};

// The key labels' texts of a gamepad's face button: which one confirms depends on the style.
void AddFaceButtonText(std::vector<uint32_t>& keys, EKeyMapHandler button, EConfirmStyle style) {
    // With A确认B取消, button A adds kPadConfirm and B adds kPadBack; with the other style they swap.
    // Other buttons add nothing.
    const bool aConfirms = style == EConfirmStyle::A确认B取消;
    if (button == EKeyMapHandler::A) keys.push_back(aConfirms ? UIKeyMap::kPadConfirm : UIKeyMap::kPadBack);
    if (button == EKeyMapHandler::B) keys.push_back(aConfirms ? UIKeyMap::kPadBack : UIKeyMap::kPadConfirm);
}

}  // namespace

const Engine::ClassInfo& UIKeyMap::StaticClass() {
    static const auto info = Engine::ComponentClass<UIKeyMap>("Zeph.UIKeyMap").Base<UICommon>().Build();
    return *info;
}

void UIKeyMap::Init(const std::vector<std::any>& data) {
    UICommon::Init(data);
    // Without a page pointer uiSetUp is left as it is, and the page opens and closes with no
    // settings page to swap with.
    if (!data.empty())
        if (UISetUp* const* page = std::any_cast<UISetUp*>(&data[0])) uiSetUp = *page;
    systemSave = SaveService::Instance().systemSave;
    if (Engine::Transform* tip = GetTransform().Find("按键提示")) {
        keyMapTip = tip->GetSceneObject().GetComponent<AdapterTip>();
        if (Engine::Transform* back = ZephHelper::FindChildNode(tip, "键鼠/返回")) {
            if (ZephConfig::HandheldMode()) back->SetLocalPosition(kHandheldBack);
            RegisterClick(back->GetSceneObject(), Engine::UIHandler::UIClick);
        }
    }
    if (Engine::Transform* map = GetTransform().Find("map")) {
        // The labels of the layouts are styled here once, so OpenUI only has to switch layouts and
        // fill in texts.
        for (LocalizationLabelMono* text :
             map->GetSceneObject().GetComponentsInChildren<LocalizationLabelMono>(true)) {
            text->Init(true);
            text->bold = false;
            text->defaultFontSize = kLabelSize;
            text->SetDefaultColor(ZephConfig::uiLabelNormalColor);
            if (Engine::UILabel* label = text->label.Get()) {
                label->SetFontSize(kLabelSize);
                label->SetDepth(kLabelDepth);
            }
        }
        for (Engine::UISprite* sprite : map->GetSceneObject().GetComponentsInChildren<Engine::UISprite>(true))
            sprite->SetColor(ZephConfig::uiLabelNormalColor);
    }
    Close();
}

void UIKeyMap::OpenUI() {
    GetSceneObject().SetActive(true);
    if (UISetUp* page = uiSetUp.Get()) page->GetSceneObject().SetActive(false);
    Engine::Transform* map = GetTransform().Find("map");
    if (!map) return;
    // All layouts are switched off first, so a change of device cannot leave two showing.
    for (size_t i = 0; i < map->ChildCount(); ++i) map->GetChild(i)->GetSceneObject().SetActive(false);
    // The order decides when several flags hold: keyboard and mouse win over the gamepad, and the
    // gamepad over touch. If none holds, the map stays blank.
    const char* layout = ZephConfig::kbMouseActive   ? "KB"
                         : ZephConfig::handlerActive ? "XB"
                         : ZephConfig::MobileMode()  ? "Touch"
                                                     : nullptr;
    Engine::Transform* chosen = layout ? map->Find(layout) : nullptr;
    if (!chosen) return;
    chosen->GetSceneObject().SetActive(true);
    // This must be set before InitKeyMap, which reaches the labels through it.
    targetKM = chosen;
    InitKeyMap();
}

void UIKeyMap::Close() {
    // One call closes one thing: with a gamepad, an open popup takes the first call and a second
    // one leaves the page.
    if (ZephConfig::handlerActive)
        for (UIZephPopup* popup : GetSceneObject().GetComponentsInChildren<UIZephPopup>())
            if (popup->IsOpen()) {
                popup->CloseSelf();
                return;
            }
    GetSceneObject().SetActive(false);
    if (UISetUp* page = uiSetUp.Get()) page->GetSceneObject().SetActive(true);
}

void UIKeyMap::InitKeyMap() {
    isHandlerKeyMap = ZephConfig::handlerActive;
    RefreshKeyMap(isHandlerKeyMap);
}

void UIKeyMap::RefreshKeyMap(bool handlerActive) {
    Engine::Transform* layout = targetKM.Get();
    if (!layout || !systemSave) return;
    const EConfirmStyle style = systemSave->confirmStyle;
    const std::string_view split = SaveService::Language() == ELanguageName::日语 ? "／" : " / ";
    for (LocalizationLabelMono* text :
         layout->GetSceneObject().GetComponentsInChildren<LocalizationLabelMono>()) {
        // The list holds text ids in display order. For button A with a text key of its own and
        // one bound function, under A确认B取消, it becomes textKey, kPadConfirm, then the function's
        // text, joined by split.
        std::vector<uint32_t> keys;
        if (auto* key = dynamic_cast<LocalizationKeyMapText*>(text)) {
            if (key->textKey != 0) keys.push_back(key->textKey);
            if (handlerActive) {
                AddFaceButtonText(keys, key->keyMapHandler, style);
                const auto texts = LocalizationService::GetKeyMapTextListOfHandler(
                    systemSave->GetKeyMapFunctionListOfHandler(key->keyMapHandler));
                keys.insert(keys.end(), texts.begin(), texts.end());
            } else {
                const auto texts = LocalizationService::GetKeyMapTextListOfKB(
                    systemSave->GetKeyMapFuntionListOfKB(key->keyMapKB));
                keys.insert(keys.end(), texts.begin(), texts.end());
            }
        }
        if (handlerActive) {
            // LT and RT are recognised by the name of the label's parent object. Their extra texts
            // are fixed ids and do not depend on the save.
            const Engine::Transform* parent = text->GetTransform().Parent();
            const std::string_view side = parent ? parent->GetSceneObject().Name() : std::string_view();
            if (side == "LT") keys.insert(keys.end(), {text->textKey, kHideUI});
            if (side == "RT") keys.insert(keys.end(), {text->textKey, kInteractHints});
        }
        // A label that gathered nothing keeps its present text instead of being blanked.
        if (!keys.empty()) text->SetText(keys, split);
    }
}

void UIKeyMap::OnFrame() {
    // Mobile mode polls no keys here; the back button reaches Close through UIClick.
    if (ZephConfig::MobileMode()) return;
    InputKey();
    if (InputService::CheckUIOK())
        if (UIInteractive* cell = NowUIInteractive()) cell->Use();
    if (InputService::CheckUICancel()) Close();
}

void UIKeyMap::OnHandlerChanged() {
    UICommon::OnHandlerChanged();
    // Running OpenUI again makes the layout follow the new device and the face button texts follow
    // the confirm style, which UIKeyMapPopup announces through the same event.
    OpenUI();
}

void UIKeyMap::OnLanguageChanged() {
    UICommon::OnLanguageChanged();
    if (AdapterTip* tip = keyMapTip.Get()) tip->Refresh();
}

void UIKeyMap::UIClick(Engine::SceneObject* obj) {
    // The back button is known by its object name, the last part of the path looked up in Init, so
    // renaming it means changing both places.
    if (obj && obj->Name() == "返回")
        Close();
    else
        UICommon::UIClick(obj);
}

}  // namespace Zeph
