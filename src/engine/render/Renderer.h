#pragma once
// Base of every component that draws its object: its enabled flag says whether it is drawn. Renderers
// draw by sorting layer (in the layers' order), then by sorting order, higher on top.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/reflect/ClassInfo.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class Renderer : public Component {
public:
    // Template fields: sortingLayerName, sortingOrder.
    static const ClassInfo& StaticClass();

    // Null draws with the backend's plain look for the renderer's kind.
    std::shared_ptr<Material> material;
    std::string sortingLayerName = "Default";
    int32_t sortingOrder = 0;
};

}  // namespace Engine
