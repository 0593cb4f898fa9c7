#pragma once
// A framework message: an id and its integer parameters, all zero when new.

#include <cstdint>

namespace Kestrel {

struct KSMsg {
    int32_t id = 0;
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t param3 = 0;
    int32_t param4 = 0;
    int32_t subID = 0;
};

}  // namespace Kestrel
