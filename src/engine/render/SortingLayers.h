#pragma once
// The project's sorting layers, back to front. Renderers draw by their layer's place here, then by their
// sorting order; a name not in the list draws in "Default", as a renderer whose layer was never set.

#include <string_view>

namespace Engine {

class SortingLayers {
public:
    // The layer's place from the back; "Default"'s for an unknown name.
    static int Order(std::string_view name);
};

}  // namespace Engine
