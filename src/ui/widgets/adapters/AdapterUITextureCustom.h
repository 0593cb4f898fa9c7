#pragma once
// Sizes a full picture from the 1920 x 1080 reference: at least the reference height, taller with a
// relatively taller screen, as wide as the picture's shape asks, or as the screen's when it is set to
// cover the full screen.

#include "ui/widgets/adapters/AdapterUITexture.h"

namespace Zeph {

class AdapterUITextureCustom final : public AdapterUITexture {
public:
    // Template fields: fullScreen.
    static const Engine::ClassInfo& StaticClass();

    void SetFullScreen();
    void SetSize(float newScreenWidth, float newScreenHeight) override;

    bool fullScreen = false;
};

}  // namespace Zeph
