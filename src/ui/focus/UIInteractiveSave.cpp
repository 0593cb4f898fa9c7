/*
 * Registers the save cell's class with UIInteractive's fields; saveEntry is not registered, so it
 * stays null until code assigns it.
 */
#include "ui/focus/UIInteractiveSave.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Zeph {

const Engine::ClassInfo& UIInteractiveSave::StaticClass() {
    static const auto info =
        Engine::ComponentClass<UIInteractiveSave>("Zeph.UIInteractiveSave").Base<UIInteractive>().Build();
    return *info;
}

}  // namespace Zeph
