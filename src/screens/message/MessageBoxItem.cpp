/*
 * Registers the row component with the six fields its template fills, through which a row's labels
 * and buttons are reached.
 */
#include "screens/message/MessageBoxItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Zeph {

const Engine::ClassInfo& MessageBoxItem::StaticClass() {
    // Built on the first call and shared afterwards; objList and timer are left out, so they are
    // not template fields.
    static const auto info = Engine::ComponentClass<MessageBoxItem>("Zeph.MessageBoxItem")
                                 .Field<&MessageBoxItem::lblTitle>("lblTitle")
                                 .Field<&MessageBoxItem::lblTime>("lblTime")
                                 .Field<&MessageBoxItem::lblCancel>("lblCancel")
                                 .Field<&MessageBoxItem::lblEnter>("lblEnter")
                                 .Field<&MessageBoxItem::cancelObj>("cancelObj")
                                 .Field<&MessageBoxItem::enterObj>("enterObj")
                                 .Build();
    return *info;
}

}  // namespace Zeph
