#pragma once
// The canvas toolkit's enumerations, with the numbers templates store.

#include <cstdint>

#include "engine/reflect/ClassInfo.h"

namespace Engine {

// Where a text's lines sit in its rectangle.
enum class CanvasTextAlignment : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
const ClassInfo& ReflectEnum(CanvasTextAlignment);

// How many cells a grid line holds: as many as there are children (flexible), or a fixed count of
// columns or of rows.
enum class CanvasGridConstraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
const ClassInfo& ReflectEnum(CanvasGridConstraint);

// The direction a grid fills first: along rows (horizontal) or down columns (vertical).
enum class CanvasGridAxis : int32_t { Horizontal = 0, Vertical = 1 };
const ClassInfo& ReflectEnum(CanvasGridAxis);

// Where a canvas draws: over the screen in the UI's reference units, or in the world as a plane of its
// object that the cameras draw among their renderers.
enum class CanvasRenderMode : int32_t { ScreenSpace = 0, WorldSpace = 1 };
const ClassInfo& ReflectEnum(CanvasRenderMode);

}  // namespace Engine
