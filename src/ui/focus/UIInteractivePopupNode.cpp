/*
 * Registers the drop-down cell's class, adding its key function, list and confirm-and-cancel flag
 * to the fields taken from UIInteractive, so a template can set them.
 */
#include "ui/focus/UIInteractivePopupNode.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "ui/widgets/popups/UIZephPopup.h"

namespace Zeph {

const Engine::ClassInfo& UIInteractivePopupNode::StaticClass() {
    // Built on the first call and kept; later calls return the same object.
    static const auto info = Engine::ComponentClass<UIInteractivePopupNode>("Zeph.UIInteractivePopupNode")
                                 .Base<UIInteractive>()
                                 .Field<&UIInteractivePopupNode::keyMapFunction>("keyMapFunction")
                                 .Field<&UIInteractivePopupNode::popup>("popup")
                                 .Field<&UIInteractivePopupNode::isOkCancel>("isOkCancel")
                                 .Build();
    return *info;
}

}  // namespace Zeph
