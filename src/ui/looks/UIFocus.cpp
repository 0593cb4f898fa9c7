/*
 * Switches a widget between its normal and focused look. Init finds the highlight child and stores
 * the colours and scale that FocusOn reads, so Init has to run first. FocusOn picks the target
 * colours, then repaints child labels and sprites, touching only those that already wear a colour
 * it knows.
 */
#include "ui/looks/UIFocus.h"

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace Zeph {

const Engine::ClassInfo& UIFocus::StaticClass() {
    static const auto info = Engine::ComponentClass<UIFocus>("Zeph.UIFocus").Build();
    return *info;
}

void UIFocus::ScaleFocus(Engine::Transform& transform, bool isFocus, float scale) {
    // With scale 1.2, focusing turns 1 into 1.2 and a repeated focus call changes nothing. Only x
    // is compared, but all three axes are written.
    if (transform.LocalScale().x != (isFocus ? 1.0f : scale)) return;
    const float to = isFocus ? scale : 1.0f;
    transform.SetLocalScale({to, to, to});
}

void UIFocus::Init(const Engine::Color& defaultLabel, const Engine::Color& defaultSprite,
                   const Engine::Color& bgLabelFocus, const Engine::Color& bgSpriteFocus) {
    bgPickOn = ZephHelper::FindChildNode(&GetTransform(), "bgPickOn");
    arrowPickOn = ZephHelper::FindChildNode(&GetTransform(), "arrowPickOn");
    bgLabelFocusColor = bgLabelFocus;
    bgSpriteFocusColor = bgSpriteFocus;
    labelFocusColor = ZephConfig::uiLabelFocusColor;
    spriteFocusColor = ZephConfig::uiIconFocusColor;
    defaultLabelColor = defaultLabel;
    defaultSpriteColor = defaultSprite;
    focusScale = ZephConfig::uiFocusScale;
}

void UIFocus::FocusOn(bool isFocus, bool pickOn) {
    Engine::Color label = labelFocusColor;
    Engine::Color sprite = spriteFocusColor;
    Engine::Transform* background = bgPickOn.Get();
    // The scale and the highlight change only here, so a look put on with pickOn true has to be
    // taken off with pickOn true as well.
    if (pickOn) {
        ScaleFocus(GetTransform(), isFocus, focusScale);
        if (background) {
            background->GetSceneObject().SetActive(isFocus);
            label = bgLabelFocusColor;
            sprite = bgSpriteFocusColor;
        }
    }
    for (Engine::UILabel* l : GetSceneObject().GetComponentsInChildren<Engine::UILabel>()) {
        const Engine::Color& now = l->GetColor();
        // The hover colour counts too, so a widget can go straight from hover to pick. A label in
        // any other colour is left alone.
        if (now == label || now == labelFocusColor || now == ZephConfig::uiLabelNormalColor)
            l->SetColor(isFocus ? label : ZephConfig::uiLabelNormalColor);
    }
    for (Engine::UISprite* s : GetSceneObject().GetComponentsInChildren<Engine::UISprite>()) {
        // The highlight keeps its own colour.
        if (background && &s->GetTransform() == background) continue;
        const Engine::Color& now = s->GetColor();
        if (now == sprite || now == spriteFocusColor || now == ZephConfig::uiIconNormalColor)
            s->SetColor(isFocus ? sprite : ZephConfig::uiIconNormalColor);
    }
}

}  // namespace Zeph
