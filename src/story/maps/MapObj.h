#pragma once
// One object placed on a map. The map file's objects give the game their id and position; the same
// record configures the objects inside the map templates, where the trigger flag and the tip count too.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Enums.h"
#include "data/saves/SVector2.h"
#include "data/saves/SVector3.h"
#include "engine/reflect/Types.h"
#include "story/maps/CycleSetting.h"

namespace Zeph {

class MapObj : public Engine::RecordOf<MapObj> {
public:
    std::string name = "未命名物体";
    EObjectId objectId{};
    EObjectId parentd{};  // not read
    SVector3 pos;
    SVector3 scale;
    SVector3 rotation;  // Euler angles
    // Where the interaction tip sits, relative to the object.
    SVector2 tipPos;
    std::shared_ptr<CycleSetting> cycleSetting = std::make_shared<CycleSetting>();
    int32_t templateId = -1;
    // The player's contact and clicks reach the object.
    bool isTrigger = true;
    std::string tipName;
    // Authoring state; not read.
    bool useMaterial = false;
    bool onActive = false;
    bool isNeedEvent = false;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
