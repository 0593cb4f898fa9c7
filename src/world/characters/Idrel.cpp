/*
 * Sets up Idrel's head anchor and layer and pairs each of his two idle loops with its blink.
 */
#include "world/characters/Idrel.h"

#include "engine/scene/ComponentRegistry.h"
#include "story/maps/MapMgr.h"
#include "world/characters/IdleVariation.h"

namespace Zeph {

namespace {
constexpr IdleVariant kIdles[] = {
    {"idle", 262, true}, {"idle_blink", 261, false}, {"look_up", 264, true}, {"look_up_blink", 263, false}};
}  // namespace

const Engine::ClassInfo& Idrel::StaticClass() {
    static const auto info = Engine::ComponentClass<Idrel>("Zeph.Idrel").Base<Role>().Build();
    return *info;
}

void Idrel::SetParam() {
    Role::SetParam();
    headPos = {0, 5.1f, 0};
    // Set after Role::SetParam so that this map's layer has the last word; on other maps the
    // base's choice stays.
    if (MapMgr::nowMapId == EGameMap::主街道) defaultSortingLayer = "Default";
}

std::optional<EMotion> Idrel::NextIdle(std::string_view completed) const {
    return IdleAfter(kIdles, completed);
}

}  // namespace Zeph
