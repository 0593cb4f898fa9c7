/*
 * Crops a slider's fill texture to the slider's value. A rectangle change reaches OnRectChanged,
 * which reads the value back through FindSlider and sets the UV width from it.
 */
#include "screens/weather/PointSlider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Zeph {

const Engine::ClassInfo& PointSlider::StaticClass() {
    static const auto info = Engine::ComponentClass<PointSlider>("Zeph.PointSlider")
                                 .Base<Engine::RawImage>()
                                 .Field<&PointSlider::slider>("slider")
                                 .Build();
    return *info;
}

// The slider found is kept in the field, so the climb of two parents runs only while the field is
// empty. The result is null when there is no grandparent.
Engine::CanvasSlider* PointSlider::FindSlider() {
    if (!slider) {
        const Engine::Transform* parent = GetTransform().Parent();
        const Engine::Transform* grandparent = parent ? parent->Parent() : nullptr;
        if (grandparent) slider = grandparent->GetSceneObject().GetComponent<Engine::CanvasSlider>();
    }
    return slider.Get();
}

void PointSlider::UpdateValue(float point) {
    if (Engine::CanvasSlider* found = FindSlider()) found->SetValue(point);
}

void PointSlider::OnRectChanged() {
    Engine::CanvasSlider* found = FindSlider();
    if (!found) return;
    // At value 0.25 the UV width is 0.25, so only the left quarter of the texture is shown.
    SetUvRect({0, 0, found->Value(), 1});
    GetSceneObject().SetActive(true);
}

}  // namespace Zeph
