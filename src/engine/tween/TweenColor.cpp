/*
 * Blends a widget's whole colour, alpha included, as Tweener's frame step calls Apply.
 */
#include "engine/tween/TweenColor.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIFieldTypes.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

const ClassInfo& TweenColor::StaticClass() {
    static const auto info = ComponentClass<TweenColor>("TweenColor")
                                 .Base<Tweener>()
                                 .Field<&TweenColor::from>("from")
                                 .Field<&TweenColor::to>("to")
                                 .Build();
    return *info;
}

// Without a widget this reads white and SetValue does nothing, so the tween still runs to its end
// and calls its callbacks.
Color TweenColor::Value() const {
    const auto* widget = GetSceneObject().GetComponent<UIWidget>();
    return widget ? widget->GetColor() : Color::White();
}

void TweenColor::SetValue(const Color& value) {
    if (auto* widget = GetSceneObject().GetComponent<UIWidget>()) widget->SetColor(value);
}

// The object's existing TweenColor is reused if it has one. Interrupting a fade from white to
// black half way therefore starts the new one at the grey now shown, with no jump.
TweenColor& TweenColor::Begin(SceneObject& object, float duration, const Color& to) {
    TweenColor& tween = Tweener::Begin<TweenColor>(object, duration);
    tween.from = tween.Value();
    tween.to = to;
    return tween;
}

void TweenColor::Apply(float eased, bool) { SetValue(Color::Lerp(from, to, eased)); }

}  // namespace Engine
