#pragma once
// A slider of the canvas toolkit: a value between its minimum and maximum (template fields) along a track of
// its own size, centred on its object and filled from the left. Its fill picture (anywhere below it) is sized
// and placed to cover the track up to the value, and its handle object is placed at the value; both follow
// every change of the value, which then runs the change callbacks with the new value.

#include <functional>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RawImage.h"

namespace Engine {

class CanvasSlider final : public Component {
public:
    // Template fields: minValue, maxValue, value, width, height, fillRect, handleRect.
    static const ClassInfo& StaticClass();

    float Value() const { return value_; }
    // Clamped between the minimum and maximum; a change moves the fill and handle and is told.
    void SetValue(float value);
    // Where the value lies from the minimum (0) to the maximum (1); 0 for an empty range.
    float NormalizedValue() const;

    RawImage* FillRect() const { return fill_.Get(); }
    void SetFillRect(RawImage* fill);
    SceneObject* HandleRect() const { return handle_.Get(); }

    std::vector<std::function<void(float)>> onValueChanged;

    void OnCreated() override;

private:
    bool StoreValue(float value);
    // Puts the fill and the handle where the value says.
    void Show();
    // Puts `target` on the track's middle line at x of the track's own space.
    void PlaceAt(Transform& target, float x) const;

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    float width_ = 160;
    float height_ = 20;
    Ref<RawImage> fill_;
    Ref<SceneObject> handle_;
};

}  // namespace Engine
