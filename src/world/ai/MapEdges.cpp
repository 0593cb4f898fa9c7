/*
 * Widens the current map's walk range on both sides: a range of 0 to 50 gives edges of -10 and 60.
 */
#include "world/ai/MapEdges.h"

#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"

namespace Zeph {

namespace {
constexpr float kMargin = 10;
}  // namespace

MapEdges CurrentMapEdges() {
    const MapMgr* maps = GameFacade::GetMapMgr();
    const Engine::Vector2 range = maps ? maps->GetMapRange() : Engine::Vector2{};
    return {range.x - kMargin, range.y + kMargin};
}

}  // namespace Zeph
