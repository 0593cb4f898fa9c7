#pragma once
// A slider (and a progress bar): a value from 0 to 1 along the widget on its own object, the track.
// Its foreground widget fills the track from the fill direction's start up to the value, and its thumb
// is placed at the value along the track; both are children of the slider's object. Pressing or
// dragging on its hit box sets the value under the pointer. With two or more steps the value snaps to
// them. Every change of the value runs the change callbacks.

#include <functional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIEnums.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/events/UIEventListener.h"

namespace Engine {

class UISlider : public Component, public UIEventListener {
public:
    // Template fields: value, numberOfSteps, foregroundWidget, thumb, fillDirection.
    static const ClassInfo& StaticClass();

    float Value() const { return value_; }
    // Clamped to 0..1 and snapped to the steps; shown at once.
    void SetValue(float value);
    int NumberOfSteps() const { return numberOfSteps_; }  // 0 or 1: continuous
    void SetNumberOfSteps(int steps);
    UIFillDirection FillDirection() const { return fillDirection_; }
    void SetFillDirection(UIFillDirection direction);
    UIWidget* ForegroundWidget() const { return foreground_.Get(); }
    void SetForegroundWidget(UIWidget* widget);
    SceneObject* Thumb() const { return thumb_.Get(); }
    void SetThumb(SceneObject* thumb);

    std::vector<std::function<void()>> onChange;

    void OnCreated() override;
    void OnUIEvent(const UIEventData& data) override;

protected:
    // The track in the slider's object space; false without a widget on the object.
    bool Track(Rect& track) const;
    bool Horizontal() const {
        return fillDirection_ == UIFillDirection::LeftToRight || fillDirection_ == UIFillDirection::RightToLeft;
    }
    bool Reversed() const {
        return fillDirection_ == UIFillDirection::RightToLeft || fillDirection_ == UIFillDirection::TopToBottom;
    }
    // Where along the track (0 at the fill's start, 1 at its end) a point in root units falls, from
    // where the last layout put the track; false before it was laid out.
    bool FractionAt(Vector2 rootPoint, float& fraction) const;
    // Places a child widget along the track: `length` units long from `from` units past the fill's start.
    void PlaceAlong(UIWidget& widget, const Rect& track, float from, float length) const;
    // Sets the value without showing it or telling anyone; true when it changed.
    bool StoreValue(float value);
    void Changed();

    // Puts the foreground and thumb where the value says.
    virtual void Show();
    // The value a pointer at that fraction of the track asks for.
    virtual float ValueAtFraction(float fraction) const { return fraction; }

private:
    float value_ = 1;
    int numberOfSteps_ = 0;
    Ref<UIWidget> foreground_;
    Ref<SceneObject> thumb_;
    UIFillDirection fillDirection_ = UIFillDirection::LeftToRight;
};

}  // namespace Engine
