#pragma once
// Scales a texture widget with the screen so that a background keeps covering it whatever the screen's
// shape, from the widget's size at creation. A change of the screen size is picked up after the next
// frame. The variants differ only in how they size the widget.

#include <cstdint>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UITexture.h"

namespace Zeph {

class AdapterUITexture : public Engine::Component {
public:
    // No template fields: the sizes are taken from the widget and the screen at creation.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    void OnAfterFrame() override;

    virtual void SetSize(float newScreenWidth, float newScreenHeight);
    // A widget recorded without area has no shape to keep: it is left as it is rather than sized by a
    // division by zero.
    bool HasTextureSize() const { return textureWidth > 0 && textureHeight > 0; }

    bool inited = false;
    Engine::Ref<Engine::UITexture> uiTexture;
    float lastScreenHeight = 0;
    float lastScreenWidth = 0;
    float originScreenHeight = 0;
    float originScreenWidth = 0;
    int32_t textureHeight = 0;
    int32_t textureWidth = 0;
};

}  // namespace Zeph
