/*
 * Describes the group's two sorting fields to reflection under the names templates use; the
 * description is built on the first call and shared by later ones.
 */
#include "engine/render/SortingGroup.h"

#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

const ClassInfo& SortingGroup::StaticClass() {
    static const auto info = ComponentClass<SortingGroup>("SortingGroup")
                                 .Field<&SortingGroup::sortingLayerName>("sortingLayerName")
                                 .Field<&SortingGroup::sortingOrder>("sortingOrder")
                                 .Build();
    return *info;
}

}  // namespace Engine
