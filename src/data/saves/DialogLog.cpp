/*
 * Describes DialogLog's two fields to the reflection system; the description is a function-local
 * static, so later calls return the one already built.
 */
#include "data/saves/DialogLog.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& DialogLog::StaticClass() {
    static const auto info = Engine::RecordClass<DialogLog>("Zeph.DialogLog", std::string(kGameLibrary))
                                 .Field<&DialogLog::characterId>("characterId")
                                 .Field<&DialogLog::dialogId>("dialogId")
                                 .Build();
    return *info;
}

}  // namespace Zeph
