/*
 * Describes the three fields of UIAnchor to the reflection system by name, building the
 * description on the first call and returning the same one afterwards.
 */
#include "engine/ui/UIAnchor.h"

#include "engine/scene/FieldTypes.h"

namespace Engine {

const ClassInfo& UIAnchor::StaticClass() {
    static const auto info = StructClass<UIAnchor>("Engine.UIAnchor", "")
                                 .Field<&UIAnchor::target>("target")
                                 .Field<&UIAnchor::relative>("relative")
                                 .Field<&UIAnchor::absolute>("absolute")
                                 .Build();
    return *info;
}

}  // namespace Engine
