#pragma once
// Layer names and which layers meet in trigger contacts. Layers 0 "Default", 2 "Ignore Raycast" and 5 "UI"
// are the engine's; the game names the others at start. A layer mask has bit n set for layer n.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static constexpr int32_t kAllLayers = -1;
    // What casts and pointer picking look at unless told otherwise.
    static constexpr int32_t kDefaultRaycastLayers = ~(int32_t{1} << kIgnoreRaycast);

    Layers();

    // -1 for a name no layer has.
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed layer or a number outside 0..31.
    std::string_view LayerToName(int layer) const;
    // Names a layer; the engine's own layers keep their names. False when refused.
    bool SetName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    int32_t GetMask(std::initializer_list<std::string_view> names) const;

    // Trigger contacts between the two layers are ignored, or no longer ignored. All layers meet by default;
    // numbers outside 0..31 change nothing.
    void IgnoreCollision(int a, int b, bool ignore = true);
    // For layers in 0..31, as scene objects have.
    bool Collide(int a, int b) const { return (meets_[static_cast<size_t>(a)] >> b & 1u) != 0; }
    static bool InMask(int layer, int32_t mask) { return (static_cast<uint32_t>(mask) >> layer & 1u) != 0; }

private:
    static bool EngineLayer(int layer) {
        return layer == kDefault || layer == kIgnoreRaycast || layer == kUI;
    }

    std::array<std::string, kCount> names_;
    std::array<uint32_t, kCount> meets_;
};

}  // namespace Engine
