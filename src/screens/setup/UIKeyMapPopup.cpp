/*
 * Lets the player bind one function to a key or gamepad button, or choose whether A or B confirms.
 * InitKeyOption lists the names for the device and remembers the binding in force. A new choice
 * reaches Settingkey through onChange, which compares it, writes it to the save and calls
 * TellOwner so the owning page follows. Item values are names that serve both as sprite names in
 * the key atlas and as text to parse back into the enum. Init must run before InitKeyOption, since
 * it supplies the save and the function.
 */
#include "screens/setup/UIKeyMapPopup.h"

#include "core/startup/ZephConfig.h"
#include "data/resources/AtlasService.h"
#include "data/saves/SaveService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "screens/setup/UIKeyMap.h"
#include "screens/setup/UISetUp.h"

namespace Zeph {

namespace {

constexpr int kIconDepth = 2;

// Finds the member called name by trying each number from first to last, both included. A name
// outside the range gives nullopt, so a mouse button held by a saved map is not written back
// through here.
template <class E>
std::optional<E> Parse(const std::string& name, int32_t first, int32_t last) {
    for (int32_t n = first; n <= last; ++n)
        if (NameOf(static_cast<E>(n)) == name) return static_cast<E>(n);
    return std::nullopt;
}

void Tint(Engine::UISprite* sprite, bool isFocus) {
    if (sprite) sprite->SetColor(isFocus ? ZephConfig::uiIconFocusColor : ZephConfig::uiIconNormalColor);
}

}  // namespace

const Engine::ClassInfo& UIKeyMapPopup::StaticClass() {
    static const auto info = Engine::ComponentClass<UIKeyMapPopup>("Zeph.UIKeyMapPopup")
                                 .Base<UILabelPopup>()
                                 .Field<&UIKeyMapPopup::itemIconName>("itemIconName")
                                 .Field<&UIKeyMapPopup::iconSize>("iconSize")
                                 .Build();
    return *info;
}

void UIKeyMapPopup::Init(UICommon* parent, std::shared_ptr<SystemSave> save, EKeyMapFunction function,
                         bool okCancle) {
    UILabelPopup::Init(parent);
    systemSave = std::move(save);
    keyMapFunction = function;
    isOkCancle = okCancle;
    if (Engine::Transform* icon = GetTransform().Find("icon"))
        infoIcon = icon->GetSceneObject().GetComponent<Engine::UISprite>();
    // The callback holds a Ref instead of a bare pointer, so a call after the popup is gone does
    // nothing. Each call of Init adds another callback.
    onChange.push_back([self = Engine::Ref<UIKeyMapPopup>(this)] {
        if (UIKeyMapPopup* popup = self.Get()) popup->Settingkey();
    });
    SetInfoFocus(false);
}

void UIKeyMapPopup::InitKeyOption(bool handler) {
    handlerActive = handler;
    items.clear();
    if (!systemSave) return;
    std::string current;
    if (handler && isOkCancle) {
        // The confirm choice offers two items and is stored as a style, not as a key binding: A
        // stands for A确认B取消 and B for the opposite.
        nowConfirmStyle = systemSave->confirmStyle;
        items = {"A", "B"};
        current = nowConfirmStyle == EConfirmStyle::A确认B取消 ? "A" : "B";
    } else if (handler) {
        const EKeyMapHandler* bound = systemSave->keyMapHandlerDic.Find(keyMapFunction);
        // A function without an entry in the save counts as None, so picking a listed button is
        // then a change.
        nowKeyMapHandler = bound ? *bound : EKeyMapHandler::None;
        for (int32_t n = static_cast<int32_t>(EKeyMapHandler::X);
             n <= static_cast<int32_t>(EKeyMapHandler::RB); ++n)
            items.push_back(NameOf(static_cast<EKeyMapHandler>(n)));
        current = NameOf(nowKeyMapHandler);
    } else {
        const EKeyMapKB* bound = systemSave->keyMapKBDic.Find(keyMapFunction);
        nowKeyMapKB = bound ? *bound : EKeyMapKB::None;
        // The mouse buttons are never offered, though a saved map may hold one.
        for (int32_t n = static_cast<int32_t>(EKeyMapKB::E); n <= static_cast<int32_t>(EKeyMapKB::S); ++n)
            items.push_back(NameOf(static_cast<EKeyMapKB>(n)));
        current = NameOf(nowKeyMapKB);
    }
    if (Engine::UISprite* icon = infoIcon.Get()) ShowIcon(*icon, current);
    // The binding in force was stored above, before the value is set. If this call triggers
    // onChange, Settingkey finds no difference and stops, so filling the list writes nothing to
    // the save.
    SetValue(current);
}

void UIKeyMapPopup::ShowIcon(Engine::UISprite& icon, const std::string& name) const {
    const bool mobile = ZephConfig::MobileMode();
    // The atlas and the icon size depend on handlerActive, so InitKeyOption sets that flag before
    // it shows an icon.
    icon.SetAtlas(AtlasService::Instance().GetKeyAtlas(mobile, handlerActive));
    icon.SetSpriteName(name);
    const auto size = AtlasService::GetKeyIconSize(mobile, handlerActive, name, kMinIconSize);
    icon.SetWidth(size[0]);
    icon.SetHeight(size[1]);
}

void UIKeyMapPopup::Settingkey() {
    if (!systemSave) return;
    if (!handlerActive) {
        const auto key =
            Parse<EKeyMapKB>(Value(), static_cast<int32_t>(EKeyMapKB::E), static_cast<int32_t>(EKeyMapKB::S));
        // Picking the key already in force ends here, so the owner is not marked as changed.
        if (!key || *key == nowKeyMapKB) return;
        systemSave->SetKeyMapKB(keyMapFunction, *key);
    } else if (isOkCancle) {
        const EConfirmStyle style = Value() == "A" ? EConfirmStyle::A确认B取消 : EConfirmStyle::B确认A取消;
        if (style == nowConfirmStyle) return;
        // The save is updated before the event goes out, because UIKeyMap reads confirmStyle from
        // the save when it rewrites its labels.
        systemSave->confirmStyle = style;
        ZephConfig::onHandlerChanged.Invoke();
    } else {
        const auto button = Parse<EKeyMapHandler>(Value(), static_cast<int32_t>(EKeyMapHandler::X),
                                                  static_cast<int32_t>(EKeyMapHandler::RB));
        if (!button || *button == nowKeyMapHandler) return;
        systemSave->SetKeyMapHandler(keyMapFunction, *button);
    }
    TellOwner();
    // This comes after the save holds the new binding. A change of confirm style skips it, as it
    // alters no key map.
    if (!isOkCancle && SaveService::sInstance) SaveService::Instance().SetKeyMapInput();
}

void UIKeyMapPopup::TellOwner() {
    UICommon* owner = uiParent.Get();
    // A key map page rewrites its labels from the save. For a settings page the popup reloads its
    // own list, icon and value instead. With another owner, or none, both casts give null and
    // nobody is told.
    if (auto* keyMap = dynamic_cast<UIKeyMap*>(owner)) {
        keyMap->RefreshKeyMap(handlerActive);
        keyMap->hasChange(true);
    } else if (auto* setUp = dynamic_cast<UISetUp*>(owner)) {
        InitKeyOption(handlerActive);
        setUp->hasChange(true);
    }
}

void UIKeyMapPopup::SetInfoFocus(bool isFocus) {
    UILabelPopup::SetInfoFocus(isFocus);
    // While enableFlag is false the icon keeps its present tint.
    if (enableFlag()) Tint(infoIcon.Get(), isFocus);
}

void UIKeyMapPopup::SetItemFocus(Engine::SceneObject* itemGo, bool isFocus) {
    UILabelPopup::SetItemFocus(itemGo, isFocus);
    // Finds the child that InitLabel creates under the same name; an item without one gets only
    // the base class's focus look.
    if (Engine::Transform* icon = itemGo ? itemGo->GetTransform().Find("icon") : nullptr)
        Tint(icon->GetSceneObject().GetComponent<Engine::UISprite>(), isFocus);
}

// Turns a text item into an icon item. The label keeps its text, because that is the name ShowIcon
// looks up and the one compared with the info icon, while the picture is drawn by a child sprite.
void UIKeyMapPopup::InitLabel(Engine::UILabel& label) {
    label.SetDepth(-1);
    label.SetFontSize(0);
    Engine::SceneObject& icon = Engine::Runtime::Get().GetWorld().CreateObject("icon", &label.GetTransform());
    icon.GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    icon.GetTransform().SetLocalScale(Engine::Vector3::One());
    auto& sprite = icon.AddComponent<Engine::UISprite>();
    sprite.SetDepth(kIconDepth);
    ShowIcon(sprite, label.Text());
    // The info icon carries the sprite name of the current binding, so the item with the same name
    // is the selected one.
    if (const Engine::UISprite* info = infoIcon.Get(); info && info->SpriteName() == label.Text())
        MarkSelected(label);
    // This comes last because it tints the icon child, which has to exist by then.
    SetItemFocus(&label.GetSceneObject(), false);
}

}  // namespace Zeph
