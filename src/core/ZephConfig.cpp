/*
 * Defines storage for the configuration's static switches, both off at program start.
 */
#include "core/ZephConfig.h"

namespace Zeph {

bool ZephConfig::logDebug = false;
bool ZephConfig::testEnable = false;

}  // namespace Zeph
