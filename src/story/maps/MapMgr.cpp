#include "story/maps/MapMgr.h"

#include "engine/log/Log.h"

namespace Zeph {

void MapMgr::SetWeather(EMapWeather weather) {
    weatherLast = weatherCur;
    weatherCur = weather;
    Engine::Log::Info("设置天气时段：" + NameOf(weather));
}

}  // namespace Zeph
