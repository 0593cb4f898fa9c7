#include "core/loop/GameLayers.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/physics/Layers.h"

namespace Zeph {

namespace {

// Templates carry these numbers: "Collision" the interactive characters' trigger boxes, "Additional" what
// the outline draws round, "Role" the roles' pictures for their projected shadow and the shadow on roles,
// "ShadowOnRole" scenery whose shadow falls on roles.
constexpr std::array<std::pair<int, std::string_view>, 4> kGameLayers{{
    {8, "Collision"},
    {9, "Additional"},
    {10, "Role"},
    {11, "ShadowOnRole"},
}};

}  // namespace

void NameGameLayers(Engine::Layers& layers) {
    for (const auto& [layer, name] : kGameLayers) layers.SetName(layer, std::string(name));
}

}  // namespace Zeph
