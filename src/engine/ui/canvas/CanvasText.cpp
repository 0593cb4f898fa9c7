#include "engine/ui/canvas/CanvasText.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

const ClassInfo& CanvasText::StaticClass() {
    static const auto info = ComponentClass<CanvasText>("CanvasText")
                                 .Field<&CanvasText::text_>("text")
                                 .Field<&CanvasText::font_>("font")
                                 .Field<&CanvasText::fontSize_>("fontSize")
                                 .Field<&CanvasText::color_>("color")
                                 .Build();
    return *info;
}

}  // namespace Engine
