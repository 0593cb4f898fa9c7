/*
 * Registers the drop-down row's cell with UIInteractive's fields only; parentPopup is not among
 * them, so code has to set it at run time.
 */
#include "ui/focus/UIInteractivePopupItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/widgets/popups/UIZephPopup.h"

namespace Zeph {

const Engine::ClassInfo& UIInteractivePopupItem::StaticClass() {
    static const auto info = Engine::ComponentClass<UIInteractivePopupItem>("Zeph.UIInteractivePopupItem")
                                 .Base<UIInteractive>()
                                 .Build();
    return *info;
}

}  // namespace Zeph
