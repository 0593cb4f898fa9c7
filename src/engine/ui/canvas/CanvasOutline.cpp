/*
 * Spaces the outline's copies at equal angles around an ellipse centred on the text, for
 * CanvasText to draw beneath its own glyphs.
 */
#include "engine/ui/canvas/CanvasOutline.h"

#include <cmath>
#include <numbers>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

const ClassInfo& CanvasOutline::StaticClass() {
    static const auto info = ComponentClass<CanvasOutline>("CanvasOutline")
                                 .Field<&CanvasOutline::effectColor_>("effectColor")
                                 .Field<&CanvasOutline::effectDistance_>("effectDistance")
                                 .Build();
    return *info;
}

Vector2 CanvasOutline::CopyOffset(int index) const {
    // Copy 0 lies straight right and copy 2 of 8 straight up; copy 1 at distance (1, 1) is near
    // (0.71, 0.71).
    const double angle = 2 * std::numbers::pi * index / kCopies;
    return {effectDistance_.x * static_cast<float>(std::cos(angle)), effectDistance_.y * static_cast<float>(std::sin(angle))};
}

}  // namespace Engine
