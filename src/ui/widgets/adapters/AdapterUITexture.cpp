/*
 * Resizes a texture widget so that it covers the screen without losing its proportions. OnCreated
 * records the widget's size and does the first fit; OnAfterFrame repeats it through the virtual
 * SetSize when TakeScreenSize reports a new size. Each fit starts from the recorded size, not the
 * current one, so repeated changes do not add up.
 */
#include "ui/widgets/adapters/AdapterUITexture.h"

#include <algorithm>
#include <cstdint>

#include "diagnostics/LogOutService.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/adapters/AdapterScreen.h"

namespace Zeph {

using Engine::Mathf::RoundToInt;

const Engine::ClassInfo& AdapterUITexture::StaticClass() {
    static const auto info = Engine::ComponentClass<AdapterUITexture>("Zeph.AdapterUITexture").Build();
    return *info;
}

void AdapterUITexture::OnCreated() {
    uiTexture = GetSceneObject().GetComponent<Engine::UITexture>();
    if (const Engine::UITexture* widget = uiTexture.Get()) {
        textureWidth = widget->Width();
        textureHeight = widget->Height();
        if (!HasTextureSize())
            LogOutService::Instance().LogInfo(GetSceneObject().Name() + "：贴图尺寸为零，不随屏幕调整",
                                              Engine::LogType::Warning);
    }
    if (TakeScreenSize(lastScreenWidth, lastScreenHeight)) {
        originScreenWidth = lastScreenWidth;
        originScreenHeight = lastScreenHeight;
        SetSize(lastScreenWidth, lastScreenHeight);
    }
    // Set even if the screen had no area yet; OnAfterFrame then makes the first fit.
    inited = true;
}

void AdapterUITexture::OnAfterFrame() {
    if (inited && TakeScreenSize(lastScreenWidth, lastScreenHeight)) SetSize(lastScreenWidth, lastScreenHeight);
}

void AdapterUITexture::SetSize(float newScreenWidth, float newScreenHeight) {
    Engine::UITexture* widget = uiTexture.Get();
    if (!widget || !HasTextureSize()) return;
    const int tw = textureWidth, th = textureHeight;
    // hc and wc are the height and width the picture needs to match the screen's shape. A 1920 x
    // 1080 picture becomes 2560 x 1440 on a 1600 x 1200 screen and 2400 x 1350 on 2400 x 1080.
    const int hc = RoundToInt(static_cast<float>(tw) * newScreenHeight / newScreenWidth);
    const int wc = RoundToInt(static_cast<float>(th) * newScreenWidth / newScreenHeight);
    if (hc > th)
        widget->SetDimensions(RoundToInt(static_cast<float>(int64_t{hc} * tw) / static_cast<float>(th)), hc);
    else if (wc > tw)
        widget->SetDimensions(wc, RoundToInt(static_cast<float>(int64_t{wc} * th) / static_cast<float>(tw)));
    else
        widget->SetDimensions(std::max(tw, wc), th);
}

}  // namespace Zeph
