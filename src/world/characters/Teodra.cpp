/*
 * Registers the role's class and, once the base parameters are set, replaces the head position and
 * sorting layer with its own.
 */
#include "world/characters/Teodra.h"

#include "engine/scene/ComponentRegistry.h"

namespace Zeph {

const Engine::ClassInfo& Teodra::StaticClass() {
    static const auto info = Engine::ComponentClass<Teodra>("Zeph.Teodra").Base<ControllableRole>().Build();
    return *info;
}

void Teodra::SetParam() {
    ControllableRole::SetParam();
    headPos = {0, 4.9f, 0};
    defaultSortingLayer = "Role3";
}

}  // namespace Zeph
