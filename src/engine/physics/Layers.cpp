/*
 * Keeps the layer names and a symmetric table of which layers meet, one row of 32 bits per layer.
 */
#include "engine/physics/Layers.h"

namespace Engine {

Layers::Layers() {
    names_[kDefault] = "Default";
    names_[kIgnoreRaycast] = "Ignore Raycast";
    names_[kUI] = "UI";
    meets_.fill(~uint32_t{0});
}

int Layers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer) const {
    if (layer < 0 || layer >= kCount) return {};
    return names_[static_cast<size_t>(layer)];
}

bool Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount || EngineLayer(layer)) return false;
    names_[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

int32_t Layers::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    // Each known name sets its bit: "Default" and "UI" give 1 | 32 = 33.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= uint32_t{1} << layer;
    return static_cast<int32_t>(mask);
}

void Layers::IgnoreCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return;
    const uint32_t bitA = uint32_t{1} << a, bitB = uint32_t{1} << b;
    auto& rowA = meets_[static_cast<size_t>(a)];
    auto& rowB = meets_[static_cast<size_t>(b)];
    // Both rows change together, so Collide gives the same answer for (a, b) and (b, a).
    rowA = ignore ? rowA & ~bitB : rowA | bitB;
    rowB = ignore ? rowB & ~bitA : rowB | bitA;
}

}  // namespace Engine
