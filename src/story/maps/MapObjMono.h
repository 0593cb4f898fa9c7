#pragma once
// One object of a map template (an entrance, a portal, a shop front, a prop): loads its model and makes
// it a trigger the player can meet and click.

#include <memory>
#include <optional>
#include <string>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "story/maps/MapConfig.h"
#include "story/maps/MapObj.h"

namespace Zeph {

class MapObjMono final : public Engine::Component {
public:
    static const Engine::ClassInfo& StaticClass();  // template fields: objConfig, mapConfig

    void OnFirstFrame() override;

    // The model template of an object id on a map; none for objects without a model.
    static std::optional<std::string> ModelPath(EGameMap map, int32_t objectId);
    int32_t ObjectId() const { return objConfig ? static_cast<int32_t>(objConfig->objectId) : 0; }

    std::shared_ptr<MapObj> objConfig = std::make_shared<MapObj>();
    std::shared_ptr<MapConfig> mapConfig = std::make_shared<MapConfig>();
    Engine::Ref<Engine::SceneObject> model;

private:
    void MakeTrigger(Engine::SceneObject& target) const;
};

}  // namespace Zeph
