/*
 * Reads and writes one alpha on the tween's object, looked up afresh each time: the widget's if
 * there is one, else the panel's. Tweener's frame step calls Apply, which blends `from` and `to`
 * and writes the result.
 */
#include "engine/tween/TweenAlpha.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

// Built once, on the first call. The quoted names are the template fields, so a member can be
// renamed only if its string stays.
const ClassInfo& TweenAlpha::StaticClass() {
    static const auto info = ComponentClass<TweenAlpha>("TweenAlpha")
                                 .Base<Tweener>()
                                 .Field<&TweenAlpha::from>("from")
                                 .Field<&TweenAlpha::to>("to")
                                 .Build();
    return *info;
}

// The lookup order must match SetValue's, or Begin would start from one component's alpha and fade
// the other. With neither present it reads 1 and SetValue does nothing.
float TweenAlpha::Value() const {
    if (const auto* widget = GetSceneObject().GetComponent<UIWidget>()) return widget->Alpha();
    if (const auto* panel = GetSceneObject().GetComponent<UIPanel>()) return panel->Alpha();
    return 1;
}

void TweenAlpha::SetValue(float value) {
    if (auto* widget = GetSceneObject().GetComponent<UIWidget>()) widget->SetAlpha(value);
    else if (auto* panel = GetSceneObject().GetComponent<UIPanel>()) panel->SetAlpha(value);
}

TweenAlpha& TweenAlpha::Begin(SceneObject& object, float duration, float to) {
    TweenAlpha& tween = Tweener::Begin<TweenAlpha>(object, duration);
    tween.from = tween.Value();
    tween.to = to;
    return tween;
}

void TweenAlpha::Apply(float eased, bool) { SetValue(Mathf::LerpUnclamped(from, to, eased)); }

}  // namespace Engine
