/*
 * Describes OpenData and its one field, bgmLock, to the reflection system, building the
 * description on the first call only.
 */
#include "data/saves/OpenData.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& OpenData::StaticClass() {
    static const auto info = Engine::RecordClass<OpenData>("Zeph.OpenData", std::string(kGameLibrary))
                                 .Field<&OpenData::bgmLock>("bgmLock")
                                 .Build();
    return *info;
}

}  // namespace Zeph
