#pragma once
// A scroll bar: a slider whose foreground is the bar, its size (a fraction of the track) long, sliding
// along the track with the value (0: at the fill direction's start). A pointer on it puts the bar's
// middle under the pointer. Bound to a scroll view, its value places the view's content, and the view
// keeps the value and size in step with the content as it moves.

#include "engine/reflect/ClassInfo.h"
#include "engine/ui/UISlider.h"

namespace Engine {

class UIScrollBar final : public UISlider {
public:
    // Template fields: the slider's, and barSize.
    static const ClassInfo& StaticClass();

    float BarSize() const { return barSize_; }
    // Clamped to 0..1; shown at once.
    void SetBarSize(float size);

protected:
    void Show() override;
    float ValueAtFraction(float fraction) const override;

private:
    float barSize_ = 1;
};

}  // namespace Engine
