#pragma once
// The top of a UI: its space is the 1920 x 1080 reference screen in UI units (origin at the screen's
// centre, y up), scaled so the whole reference fits the real screen; a screen of another shape shows
// more units across or down. After the frame's other work it lays out and draws its tree into the draw
// list a backend shows, and keeps the hit boxes the UI camera picks from. The first enabled root the world
// finds also lays out the world-space panels (the topmost panels outside any root) through the main
// camera, so each is drawn once.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UILayoutPass.h"
#include "engine/ui/text/FontCache.h"

namespace Engine {

class UIRoot final : public Component {
public:
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    // The screen in UI units, and the units' size in pixels.
    Vector2 Size() const;
    float PixelsPerUnit() const;
    // Pixels from the screen's bottom-left corner to root units, and back.
    Vector2 ScreenToUI(Vector2 pixels) const;
    Vector2 UIToScreen(Vector2 units) const;
    Rect ScreenRect() const;

    FontCache& Fonts() { return fonts_; }
    // Lays out and draws now, as the end of every frame does.
    void Refresh();
    const DrawList& GetDrawList() const { return drawList_; }
    const std::vector<UIHitArea>& HitAreas() const { return hits_; }

    void OnAfterFrame() override { Refresh(); }

private:
    Vector2 ScreenPixels() const;
    void FindWorldPanels();

    FontCache fonts_;
    UILayoutPass pass_;
    DrawList drawList_;
    std::vector<UIHitArea> hits_;
    std::vector<UIPanel*> worldPanels_;
    // The world's structure version the list was found at: it is found again only after a change.
    uint64_t worldPanelsVersion_ = UINT64_MAX;
};

}  // namespace Engine
