#pragma once
// Stretches a rectangle of the canvas toolkit so that it covers the screen whatever its shape: never
// below the 1920 x 1080 reference, longer on the side where the screen is relatively longer. The
// canvas toolkit's rectangle is its text's. A change of the screen size is picked up after the next frame.

#include <cstdint>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/canvas/CanvasText.h"

namespace Zeph {

class AdapterRectTransform : public Engine::Component {
public:
    // Template fields: defaultHeight, defaultWidth.
    static const Engine::ClassInfo& StaticClass();

    void OnFirstFrame() override;
    void OnAfterFrame() override;

    virtual void SetSize(float newScreenWidth, float newScreenHeight);

    Engine::Ref<Engine::CanvasText> rect;
    bool inited = false;
    float lastScreenHeight = 0;
    float lastScreenWidth = 0;
    int32_t defaultHeight = 1080;
    int32_t defaultWidth = 1920;
};

}  // namespace Zeph
