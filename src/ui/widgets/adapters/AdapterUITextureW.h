#pragma once
// Widens a texture widget with the screen's width, never below the 1920 reference; its height stays.

#include "ui/widgets/adapters/AdapterUITexture.h"

namespace Zeph {

class AdapterUITextureW final : public AdapterUITexture {
public:
    static const Engine::ClassInfo& StaticClass();

    void SetSize(float newScreenWidth, float newScreenHeight) override;
};

}  // namespace Zeph
