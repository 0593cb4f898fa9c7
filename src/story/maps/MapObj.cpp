/*
 * Describes the map object record to the reflection layer by tying a stored field name to each
 * member. The description is built on the first StaticClass call and the same one is returned from
 * then on.
 */
#include "story/maps/MapObj.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& MapObj::StaticClass() {
    // The strings are the names under which stored data knows the members. A member can be renamed
    // freely, but a changed string no longer matches data written with the old one.
    static const auto info = Engine::RecordClass<MapObj>("Zeph.MapObj", std::string(kGameLibrary))
                                 .Field<&MapObj::name>("name")
                                 .Field<&MapObj::objectId>("objectId")
                                 .Field<&MapObj::parentd>("parentd")
                                 .Field<&MapObj::pos>("pos")
                                 .Field<&MapObj::scale>("scale")
                                 .Field<&MapObj::rotation>("rotation")
                                 .Field<&MapObj::tipPos>("tipPos")
                                 .Field<&MapObj::cycleSetting>("cycleSetting")
                                 .Field<&MapObj::templateId>("templateId")
                                 .Field<&MapObj::isTrigger>("isTrigger")
                                 .Field<&MapObj::tipName>("tipName")
                                 .Field<&MapObj::useMaterial>("useMaterial")
                                 .Field<&MapObj::onActive>("onActive")
                                 .Field<&MapObj::isNeedEvent>("isNeedEvent")
                                 .Build();
    return *info;
}

}  // namespace Zeph
