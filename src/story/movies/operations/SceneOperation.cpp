/*
 * Describes the scene step to the reflection system, on top of DefaultOperation. One record covers
 * all the scene kinds, with eMapOperation telling which of the other fields matter. All members
 * are registered as plain fields, including rainType and ChangeTime, which the steps do not read.
 */
#include "story/movies/operations/SceneOperation.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& SceneOperation::StaticClass() {
    static const auto info =
        Engine::RecordClass<SceneOperation>("Zeph.SceneOperation", std::string(kGameLibrary))
            .Base<DefaultOperation>()
            .Field<&SceneOperation::map>("map")
            .Field<&SceneOperation::mapWeather>("mapWeather")
            .Field<&SceneOperation::eMapOperation>("eMapOperation")
            .Field<&SceneOperation::motion>("motion")
            .Field<&SceneOperation::rainType>("rainType")
            .Field<&SceneOperation::onOff>("onOff")
            .Field<&SceneOperation::ChangeTime>("ChangeTime")
            .Field<&SceneOperation::weatherAnimation>("weatherAnimation")
            .Field<&SceneOperation::isRestoredMap>("isRestoredMap")
            .Field<&SceneOperation::forbiddenBgm>("forbiddenBgm")
            .Build();
    return *info;
}

}  // namespace Zeph
