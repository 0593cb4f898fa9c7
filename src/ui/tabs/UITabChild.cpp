/*
 * Ties one page to the panel above it and shows or hides it. Init has to run before the tab button
 * can reach the panel; Open and Close then toggle the scene object.
 */
#include "ui/tabs/UITabChild.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "world/AudioSystem.h"

namespace Zeph {

const Engine::ClassInfo& UITabChild::StaticClass() {
    static const auto info = Engine::ComponentClass<UITabChild>("Zeph.UITabChild")
                                 .Base<UICommon>()
                                 .Field<&UITabChild::btn>("btn")
                                 .Build();
    return *info;
}

void UITabChild::Init(const std::vector<std::any>& data) {
    UIBase* parent = GetSceneObject().GetComponentInParent<UIBase>();
    parentUI = parent;
    // Set before UICommon::Init, so that call already sees the panel's name. With no panel above,
    // the page keeps its own name and its button is not wired here.
    if (parent) _UIName(parent->_UIName());
    UICommon::Init(data);
    if (UIZephButton* button = btn.Get(); button && parent) button->RegisterMouseEvent(*parent, nullptr);
}

void UITabChild::Open() {
    GetSceneObject().SetActive(true);
    AudioSystem::PlayEffect(kSwitchSound);
}

void UITabChild::Close() {
    GetSceneObject().SetActive(false);
}

}  // namespace Zeph
