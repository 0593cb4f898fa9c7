/*
 * Gives the toolkit enumerations their reflection descriptions and converts a pivot to a fraction
 * of the rectangle. The ReflectEnum overloads are picked by argument type alone, the value being
 * ignored, and lead to one shared template.
 */
#include "engine/ui/UIEnums.h"

#include <string>

#include "engine/reflect/Record.h"
#include "engine/ui/canvas/CanvasEnums.h"

namespace Engine {

namespace {
// One declaration per enumeration type, made on first use.
template <class E>
const ClassInfo& Declared(const char* name) {
    // The static belongs to one instantiation, so E, though unused in the body, is what keeps the
    // enumerations apart. The name counts only on the first call for that type.
    static const auto info = EnumClass(std::string("Engine.") + name, "");
    return *info;
}
}  // namespace

const ClassInfo& ReflectEnum(UIPivot) { return Declared<UIPivot>("UIPivot"); }
const ClassInfo& ReflectEnum(UILabelOverflow) { return Declared<UILabelOverflow>("UILabelOverflow"); }
const ClassInfo& ReflectEnum(UILabelAlignment) { return Declared<UILabelAlignment>("UILabelAlignment"); }
const ClassInfo& ReflectEnum(UILabelEffect) { return Declared<UILabelEffect>("UILabelEffect"); }
const ClassInfo& ReflectEnum(UIClipping) { return Declared<UIClipping>("UIClipping"); }
const ClassInfo& ReflectEnum(UISpriteType) { return Declared<UISpriteType>("UISpriteType"); }
const ClassInfo& ReflectEnum(UIFlip) { return Declared<UIFlip>("UIFlip"); }
const ClassInfo& ReflectEnum(UIGridArrangement) { return Declared<UIGridArrangement>("UIGridArrangement"); }
const ClassInfo& ReflectEnum(UIScrollMovement) { return Declared<UIScrollMovement>("UIScrollMovement"); }
const ClassInfo& ReflectEnum(UIFillDirection) { return Declared<UIFillDirection>("UIFillDirection"); }

Vector2 PivotOffset(UIPivot pivot) {
    const int index = static_cast<int>(pivot);
    // A number outside the enumeration, which a cast can produce, falls back to the centre.
    if (index < 0 || index > 8) return {0.5f, 0.5f};
    // The values run row by row from the top left, three to a row. Right is 5: column 5 % 3 = 2
    // gives x 1, row 5 / 3 = 1 gives y 0.5.
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

// The canvas toolkit's enumerations.
const ClassInfo& ReflectEnum(CanvasTextAlignment) { return Declared<CanvasTextAlignment>("CanvasTextAlignment"); }
const ClassInfo& ReflectEnum(CanvasGridConstraint) { return Declared<CanvasGridConstraint>("CanvasGridConstraint"); }
const ClassInfo& ReflectEnum(CanvasGridAxis) { return Declared<CanvasGridAxis>("CanvasGridAxis"); }
const ClassInfo& ReflectEnum(CanvasRenderMode) { return Declared<CanvasRenderMode>("CanvasRenderMode"); }

}  // namespace Engine
