/*
 * Keeps the state and the actions that the button kinds share. OnCreated binds the hit box,
 * Display and Active change what AllowClick reads, and Click runs the stored actions only while
 * AllowClick agrees. A Register method both tells the panel about the object and fills one action
 * slot, replacing what that slot held.
 */
#include "ui/widgets/buttons/UIZephButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "ui/UICommon.h"

namespace Zeph {

const Engine::ClassInfo& UIZephButton::StaticClass() {
    static const auto info = Engine::ComponentClass<UIZephButton>("Zeph.UIZephButton")
                                 .Field<&UIZephButton::btnIndex>("btnIndex")
                                 .Field<&UIZephButton::activeFlag>("activeFlag")
                                 .Field<&UIZephButton::allowHighlight>("allowHighlight")
                                 .Build();
    return *info;
}

void UIZephButton::OnCreated() {
    boxCollider = &GetSceneObject().GetOrAddComponent<Engine::UIBoxCollider>();
}

void UIZephButton::Display(bool flag) {
    GetSceneObject().SetActive(flag);
}

// activeFlag plays no part: after Active(false, false) the box is still enabled, so the button
// looks unusable yet its click still runs.
bool UIZephButton::AllowClick() const {
    const Engine::UIBoxCollider* box = boxCollider.Get();
    return GetSceneObject().ActiveSelf() && box && box->Enabled();
}

void UIZephButton::Active(bool flag, bool setCollider) {
    activeFlag = flag;
    if (Engine::UIBoxCollider* box = boxCollider.Get(); box && setCollider) box->SetEnabled(flag);
}

void UIZephButton::Click() {
    if (!AllowClick()) return;
    // The slots are filled by different Register methods, so either may be empty, and calling an
    // empty std::function throws.
    if (trigger) trigger();
    if (goTrigger) goTrigger(&GetSceneObject());
}

void UIZephButton::RegisterMouseClick(UICommon& panel, std::function<void()> action) {
    panel.RegisterClick(GetSceneObject(), Engine::UIHandler::UIClick);
    trigger = std::move(action);
}

void UIZephButton::RegisterMouseEvent(UICommon& panel, std::function<void()> action) {
    panel.RegisterPointer(GetSceneObject());
    trigger = std::move(action);
}

// Leaves trigger alone, so a button registered in both ways runs both actions on one click.
void UIZephButton::RegisterMouseEventWithArgs(UICommon& panel, ButtonAction action) {
    panel.RegisterPointer(GetSceneObject());
    goTrigger = std::move(action);
}

}  // namespace Zeph
