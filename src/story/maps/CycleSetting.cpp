/*
 * Registers the three repeat settings under their field names in a class description that is built
 * on the first call and shared by the later ones.
 */
#include "story/maps/CycleSetting.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& CycleSetting::StaticClass() {
    static const auto info = Engine::RecordClass<CycleSetting>("Zeph.CycleSetting", std::string(kGameLibrary))
                                 .Field<&CycleSetting::isCycle>("isCycle")
                                 .Field<&CycleSetting::cycleNum>("cycleNum")
                                 .Field<&CycleSetting::offsetX>("offsetX")
                                 .Build();
    return *info;
}

}  // namespace Zeph
