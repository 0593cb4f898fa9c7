#pragma once
// The widget toolkit's enumerations, with the numbers templates store.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"

namespace Engine {

// Where a widget's own point sits on its rectangle.
enum class UIPivot : int32_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
const ClassInfo& ReflectEnum(UIPivot);
// (0, 0) bottom left to (1, 1) top right.
Vector2 PivotOffset(UIPivot pivot);

enum class UILabelOverflow : int32_t {
    ShrinkContent = 0,  // wrap at the width; smaller sizes until the text fits the rectangle
    ClampContent = 1,   // wrap at the width; lines below the rectangle are not printed
    ResizeFreely = 2,   // no wrapping; the rectangle takes the printed size
    ResizeHeight = 3,   // wrap at the width; the height takes the printed height
};
const ClassInfo& ReflectEnum(UILabelOverflow);

// Automatic follows the pivot's horizontal side.
enum class UILabelAlignment : int32_t { Automatic = 0, Left = 1, Center = 2, Right = 3, Justified = 4 };
const ClassInfo& ReflectEnum(UILabelAlignment);

// Copies of the text drawn under it in the effect colour, offset by the effect distance.
enum class UILabelEffect : int32_t { None = 0, Shadow = 1, Outline = 2, Outline8 = 3 };
const ClassInfo& ReflectEnum(UILabelEffect);

enum class UIClipping : int32_t { None = 0, SoftClip = 1 };
const ClassInfo& ReflectEnum(UIClipping);

enum class UISpriteType : int32_t { Simple = 0, Sliced = 1 };
const ClassInfo& ReflectEnum(UISpriteType);

enum class UIFlip : int32_t { Nothing = 0, Horizontally = 1, Vertically = 2, Both = 3 };
const ClassInfo& ReflectEnum(UIFlip);

enum class UIGridArrangement : int32_t { Horizontal = 0, Vertical = 1 };
const ClassInfo& ReflectEnum(UIGridArrangement);

enum class UIScrollMovement : int32_t { Horizontal = 0, Vertical = 1, Unrestricted = 2 };
const ClassInfo& ReflectEnum(UIScrollMovement);

// The side of a slider's track its value grows from.
enum class UIFillDirection : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
const ClassInfo& ReflectEnum(UIFillDirection);

}  // namespace Engine
