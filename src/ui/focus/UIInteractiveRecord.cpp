/*
 * Registers the record cell as a class of its own on top of UIInteractive, with no further
 * template fields.
 */
#include "ui/focus/UIInteractiveRecord.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Zeph {

const Engine::ClassInfo& UIInteractiveRecord::StaticClass() {
    static const auto info =
        Engine::ComponentClass<UIInteractiveRecord>("Zeph.UIInteractiveRecord").Base<UIInteractive>().Build();
    return *info;
}

}  // namespace Zeph
