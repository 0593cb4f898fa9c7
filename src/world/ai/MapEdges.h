#pragma once
// Where ambient walkers and vehicles turn back or leave: 10 units past either end of the map's walk range.

namespace Zeph {

struct MapEdges {
    float minX = -10;
    float maxX = 10;
};

// Of the current map; a role made without a map sees the edges of an empty range.
MapEdges CurrentMapEdges();

}  // namespace Zeph
