/*
 * Hands out the version text the build supplies as ZEPH_APP_VERSION.
 */
#include "engine/runtime/ApplicationVersion.h"

namespace Engine {

std::string ApplicationVersion() {
    return ZEPH_APP_VERSION;
}

}  // namespace Engine
