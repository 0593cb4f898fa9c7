/*
 * Describes a prop's placement fields by name, for the prop classes to build on through Base.
 */
#include "world/props/ObjInGameScene.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIFieldTypes.h"

namespace Zeph {

const Engine::ClassInfo& ObjInGameScene::StaticClass() {
    // The quoted names are what a template refers to, so they must stay when a member is renamed.
    static const auto info = Engine::ComponentClass<ObjInGameScene>("Zeph.ObjInGameScene")
                                 .Field<&ObjInGameScene::distance>("distance")
                                 .Field<&ObjInGameScene::position>("position")
                                 .Field<&ObjInGameScene::layerNumber>("layerNumber")
                                 .Build();
    return *info;
}

}  // namespace Zeph
