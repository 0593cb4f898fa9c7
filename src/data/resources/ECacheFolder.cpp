/*
 * Turns an ECacheFolder value into its name through a number-to-name table.
 */
#include "data/resources/ECacheFolder.h"

#include "core/EnumNames.h"

namespace Zeph {

std::string NameOf(ECacheFolder folder) {
    static const Named names[] = {{0, "None"}, {1, "UI夹"}, {2, "物理夹"}, {3, "角色"}};
    return NameIn(folder, names);
}

}  // namespace Zeph
