/*
 * Shows a button's state on the sprite of its own object, by sprite name and by material. Focus
 * does both, Active changes only the material, and hiding or clicking ends in Focus(false, false)
 * to bring back the unfocused look. Without a sprite these visual steps are skipped.
 */
#include "ui/widgets/buttons/UISpriteButton.h"

#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "ui/UIService.h"

namespace Zeph {

const Engine::ClassInfo& UISpriteButton::StaticClass() {
    static const auto info = Engine::ComponentClass<UISpriteButton>("Zeph.UISpriteButton")
                                 .Base<UIZephButton>()
                                 .Field<&UISpriteButton::normalSpriteName>("normalSpriteName")
                                 .Field<&UISpriteButton::focusSpriteName>("focusSpriteName")
                                 .Build();
    return *info;
}

void UISpriteButton::OnCreated() {
    UIZephButton::OnCreated();
    uiSprite = GetSceneObject().GetComponent<Engine::UISprite>();
}

void UISpriteButton::ShowSprite(Engine::UISprite& sprite, const std::string& name) {
    // A name missing from the atlas is never set, so the sprite keeps the picture it has.
    if (sprite.Atlas() && sprite.Atlas()->Sprite(name)) {
        sprite.SetSpriteName(name);
        return;
    }
    // insert reports false for a name already in the set, so each missing name is logged once per
    // button, however often focus changes.
    if (!reportedMissing_.insert(name).second) return;
    LogOutService::Instance().LogInfo("按钮" + GetSceneObject().Name() + "的图集缺少图片：" + name,
                                      Engine::LogType::Warning);
}

void UISpriteButton::Focus(bool isFocus, bool) {
    Engine::UISprite* sprite = uiSprite.Get();
    if (!sprite) return;
    // An empty focusSpriteName means one picture for both states, so the name is left alone.
    if (!focusSpriteName.empty()) ShowSprite(*sprite, isFocus ? focusSpriteName : normalSpriteName);
    // The activeFlag test keeps a focus change from replacing the disabled material.
    if (activeFlag && allowHighlight) sprite->SetMaterial(isFocus ? UIService::matFocus : nullptr);
}

void UISpriteButton::Display(bool flag) {
    UIZephButton::Display(flag);
    if (!flag && uiSprite) Focus(false, false);
}

void UISpriteButton::Active(bool flag, bool setCollider) {
    UIZephButton::Active(flag, setCollider);
    if (Engine::UISprite* sprite = uiSprite.Get())
        sprite->SetMaterial(flag ? nullptr : UIService::matIconDisable);
}

void UISpriteButton::Click() {
    UIZephButton::Click();
    if (uiSprite) Focus(false, false);
}

}  // namespace Zeph
