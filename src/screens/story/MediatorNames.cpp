#include "screens/story/MediatorNames.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/json/JsonDateTime.h"
#include "engine/time/Time.h"

namespace Zeph {

namespace {

constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;

}  // namespace

std::string NowAsFileTime() {
    // Two overlays opened within one clock tick still get names of their own.
    static int64_t last = 0;
    last = std::max(last + 1, Engine::Time::UtcNow().ticks - kFileTimeEpochTicks);
    return std::to_string(last);
}

std::string NowAsLocalText() {
    return Engine::Json::FormatDateTime(Engine::Time::LocalNow());
}

}  // namespace Zeph
