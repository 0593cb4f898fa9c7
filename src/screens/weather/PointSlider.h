#pragma once
// A slider's fill picture that shows its texture only up to the slider's value instead of squeezing the
// whole texture into the filled part: as the fill grows the picture is uncovered, not stretched.

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/canvas/CanvasSlider.h"
#include "engine/ui/canvas/RawImage.h"

namespace Zeph {

class PointSlider final : public Engine::RawImage {
public:
    // Template fields: RawImage's, and slider (else the one on the grandparent, the slider's usual place
    // above its fill area).
    static const Engine::ClassInfo& StaticClass();

    void UpdateValue(float point);

    Engine::Ref<Engine::CanvasSlider> slider;

protected:
    void OnRectChanged() override;

private:
    Engine::CanvasSlider* FindSlider();
};

}  // namespace Zeph
