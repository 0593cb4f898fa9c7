#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Engine {

namespace {

// Map pictures lie behind everything; characters stand in their numbered layers, the controlled ones in
// front of the rest; world icons and the screen's own canvas come last.
constexpr std::array<std::string_view, 11> kLayers{"Background", "Default", "Role0",        "Role1",
                                                   "Role2",      "Role3",   "LeadingRole1", "LeadingRole2",
                                                   "ForeGround", "UI",      "Canvas"};

}  // namespace

int SortingLayers::Order(std::string_view name) {
    auto it = std::find(kLayers.begin(), kLayers.end(), name);
    if (it == kLayers.end()) it = std::find(kLayers.begin(), kLayers.end(), "Default");
    return static_cast<int>(std::distance(kLayers.begin(), it));
}

}  // namespace Engine
