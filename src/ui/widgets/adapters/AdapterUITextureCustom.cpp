#include "ui/widgets/adapters/AdapterUITextureCustom.h"

#include <algorithm>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Zeph {

using Engine::Mathf::RoundToInt;

const Engine::ClassInfo& AdapterUITextureCustom::StaticClass() {
    static const auto info = Engine::ComponentClass<AdapterUITextureCustom>("Zeph.AdapterUITextureCustom")
                                 .Base<AdapterUITexture>()
                                 .Field<&AdapterUITextureCustom::fullScreen>("fullScreen")
                                 .Build();
    return *info;
}

void AdapterUITextureCustom::SetFullScreen() {
    fullScreen = true;
    const Engine::Vector2 screen = ZephHelper::GetScreenSize();
    // A minimised window has no shape to cover; the next real size is fitted after its frame.
    if (screen.x > 0 && screen.y > 0) SetSize(screen.x, screen.y);
}

void AdapterUITextureCustom::SetSize(float newScreenWidth, float newScreenHeight) {
    Engine::UITexture* widget = uiTexture.Get();
    // Covering the screen takes the screen's shape, so only the picture's own shape needs an area.
    if (!widget || (!fullScreen && !HasTextureSize())) return;
    const int fullW = ZephConfig::screenFullW, fullH = ZephConfig::screenFullH;
    const auto fh = static_cast<float>(fullH);
    // Above 1 the screen is relatively taller than the reference.
    const float r = static_cast<float>(fullW) * newScreenHeight / newScreenWidth / fh;
    const float shape = fullScreen ? newScreenWidth / newScreenHeight
                                   : static_cast<float>(textureWidth) / static_cast<float>(textureHeight);
    const int baseWidth = std::max(fullH, RoundToInt(shape * fh));
    if (r > 1)
        widget->SetDimensions(RoundToInt(r * static_cast<float>(baseWidth)), RoundToInt(r * fh));
    else
        widget->SetDimensions(baseWidth, fullH);
}

}  // namespace Zeph
