/*
 * Keeps a canvas text's rectangle large enough for the screen's shape. The first frame finds the
 * text and sizes it, and later frames call SetSize again only when TakeScreenSize returns true.
 */
#include "ui/widgets/adapters/AdapterRectTransform.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/adapters/AdapterScreen.h"

namespace Zeph {

const Engine::ClassInfo& AdapterRectTransform::StaticClass() {
    static const auto info = Engine::ComponentClass<AdapterRectTransform>("Zeph.AdapterRectTransform")
                                 .Field<&AdapterRectTransform::defaultHeight>("defaultHeight")
                                 .Field<&AdapterRectTransform::defaultWidth>("defaultWidth")
                                 .Build();
    return *info;
}

void AdapterRectTransform::OnFirstFrame() {
    rect = GetSceneObject().GetComponent<Engine::CanvasText>();
    if (TakeScreenSize(lastScreenWidth, lastScreenHeight)) SetSize(lastScreenWidth, lastScreenHeight);
    inited = true;
}

void AdapterRectTransform::OnAfterFrame() {
    // inited is tested first: before the first frame rect is not set, and SetSize would return
    // without doing anything.
    if (inited && TakeScreenSize(lastScreenWidth, lastScreenHeight)) SetSize(lastScreenWidth, lastScreenHeight);
}

void AdapterRectTransform::SetSize(float newScreenWidth, float newScreenHeight) {
    Engine::CanvasText* text = rect.Get();
    if (!text) return;
    // Each side is worked out from the other's default at the screen's ratio, and the larger value
    // wins. A 2400 x 1080 screen gives 2400 x 1080; a 1024 x 768 screen gives 1920 x 1440.
    const int hc = Engine::Mathf::RoundToInt(static_cast<float>(defaultWidth) * newScreenHeight / newScreenWidth);
    const int wc = Engine::Mathf::RoundToInt(static_cast<float>(defaultHeight) * newScreenWidth / newScreenHeight);
    text->SetSize({static_cast<float>(std::max(defaultWidth, wc)), static_cast<float>(std::max(defaultHeight, hc))});
}

}  // namespace Zeph
