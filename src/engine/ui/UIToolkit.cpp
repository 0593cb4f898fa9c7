/*
 * Fills two registries at startup: one with the component types that templates may name, the other
 * with a decoder for atlas files. Nothing is kept here; the function only passes entries to the
 * two objects it is given. A new toolkit component needs its own line here to be registered along
 * with the rest.
 */
#include "engine/ui/UIToolkit.h"

#include "engine/assets/AssetManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGridLayout.h"
#include "engine/ui/canvas/CanvasOutline.h"
#include "engine/ui/canvas/CanvasRaycaster.h"
#include "engine/ui/canvas/CanvasSlider.h"
#include "engine/ui/canvas/CanvasText.h"
#include "engine/ui/canvas/RawImage.h"
#include "engine/ui/canvas/TouchButton.h"
#include "engine/ui/canvas/TouchJoystick.h"
#include "engine/ui/events/UIButton.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/events/UIEventTrigger.h"

namespace Engine {

void RegisterUIToolkit(ComponentRegistry& components, AssetManager& assets) {
    // Passed with the widget and canvas components so that a template carrying fields they don't
    // declare still loads, with those fields logged and skipped.
    constexpr auto skip = UnknownFields::Skip;
    components.Register<UIWidget>(skip);
    components.Register<UIPanel>(skip);
    components.Register<UILabel>(skip);
    components.Register<UISprite>(skip);
    components.Register<UITexture>(skip);
    components.Register<UIGrid>(skip);
    components.Register<UIScrollView>(skip);
    components.Register<UIDragScrollView>(skip);
    components.Register<UISlider>(skip);
    components.Register<UIPopupList>(skip);
    components.Register<UIScrollBar>(skip);
    components.Register<UIBoxCollider>(skip);
    components.Register<UIButton>(skip);
    components.Register<UIEventTrigger>(skip);
    components.Register<UICamera>(skip);
    components.Register<CanvasText>(skip);
    components.Register<CanvasOutline>(skip);
    components.Register<CanvasGridLayout>(skip);
    components.Register<RawImage>(skip);
    components.Register<CanvasSlider>(skip);
    components.Register<Canvas>(skip);
    components.Register<CanvasRaycaster>(skip);
    components.Register<TouchButton>(skip);
    components.Register<TouchJoystick>(skip);
    // Registered with a name instead of the skip policy, unlike the types above.
    components.Register<UIRoot>("UIRoot");
    // The decoder holds the manager by reference and hands it on to UIAtlas::Decode, so the
    // manager has to be alive whenever the decoder runs. The bytes arrive by value and are moved
    // on, which spares a copy of the file's contents.
    assets.RegisterDecoder(".atlas", [&assets](const std::string& path, std::vector<uint8_t> bytes) {
        return UIAtlas::Decode(assets, path, std::move(bytes));
    });
}

}  // namespace Engine
