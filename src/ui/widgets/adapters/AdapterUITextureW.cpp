/*
 * Scales a widget's recorded width by the screen's width over the reference width, with the
 * reference as the lower limit.
 */
#include "ui/widgets/adapters/AdapterUITextureW.h"

#include <algorithm>

#include "core/startup/ZephConfig.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"

namespace Zeph {

const Engine::ClassInfo& AdapterUITextureW::StaticClass() {
    static const auto info =
        Engine::ComponentClass<AdapterUITextureW>("Zeph.AdapterUITextureW").Base<AdapterUITexture>().Build();
    return *info;
}

void AdapterUITextureW::SetSize(float newScreenWidth, float /*newScreenHeight*/) {
    Engine::UITexture* widget = uiTexture.Get();
    if (!widget) return;
    const int fullW = ZephConfig::screenFullW;
    // With a reference of 1920, a width of 2000 becomes 3000 on a 2880 screen; on 1280 it would be
    // 1333, so 1920 is used.
    widget->SetWidth(std::max(
        fullW, Engine::Mathf::RoundToInt(static_cast<float>(textureWidth) * newScreenWidth / static_cast<float>(fullW))));
}

}  // namespace Zeph
