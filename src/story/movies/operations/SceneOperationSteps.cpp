// The kinds of the scene steps that the operation carries out itself.

#include <any>
#include <memory>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/tasks/TimerService.h"
#include "story/GameFacade.h"
#include "story/maps/Map.h"
#include "story/maps/MapMgr.h"
#include "story/movies/operations/SceneOperation.h"
#include "ui/UIService.h"
#include "world/SceneCameraMgr.h"
#include "world/ai/AIService.h"

namespace Zeph {

namespace {

// The weather panel's sequence: ticks of a quarter of the weather time, acting on the count of ticks
// before it grows.
constexpr int kPanelCloses = 1;
constexpr int kMapAnimates = 5;
constexpr int kPanelGone = 7;
constexpr int32_t kWeatherMotion = -1;  // the state of the current weather

}  // namespace

void SceneOperation::ChangeMap() const {
    if (MapMgr* maps = GameFacade::GetMapMgr()) maps->ChangeMap(map, isRestoredMap, nullptr);
}

void SceneOperation::AnimateMap() const {
    const MapMgr* maps = GameFacade::GetMapMgr();
    if (Map* current = maps ? maps->nowMap.Get() : nullptr)
        current->PlayAnimation(static_cast<int32_t>(motion), forbiddenBgm);
}

void SceneOperation::ChangeWeather() const {
    MapMgr::SetWeather(mapWeather);
    // The crowd of the new time of day starts afresh.
    AIService& crowd = AIService::Instance();
    crowd.SetTimeInfo();
    crowd.DeactiveAllAi();
}

void SceneOperation::RefreshWeather() const {
    const MapMgr* maps = GameFacade::GetMapMgr();
    const Engine::Ref<Map> current = maps ? maps->nowMap : nullptr;
    const bool keepMusic = forbiddenBgm;
    if (!weatherAnimation) {
        if (current) current->PlayAnimation(kWeatherMotion, keepMusic);
    } else {
        UIService::Instance().OpenUI(UIName::UIWeather, {static_cast<int32_t>(MapMgr::weatherCur),
                                                         static_cast<int32_t>(MapMgr::weatherLast)});
        auto timer = std::make_shared<std::weak_ptr<Timer>>();
        auto count = std::make_shared<int>(0);
        const auto tick = [timer, count, current, keepMusic] {
            switch ((*count)++) {
                case kPanelCloses:
                    Kestrel::Game::Notify(ZephEventType::CV_WEATHER_CLOSE);
                    break;
                case kMapAnimates:
                    // The map of the step, not a later one.
                    if (current) current->PlayAnimation(kWeatherMotion, keepMusic);
                    break;
                case kPanelGone:
                    UIService::Instance().CloseUI(UIName::UIWeather);
                    TimerService::Instance().RemoveTimer(timer->lock());
                    break;
                default:
                    break;
            }
        };
        *timer = TimerService::Instance().RunLoop(ZephConfig::WeatherTime * 0.25f, tick);
    }
    if (SceneCameraMgr* camera = GameFacade::GetCameraMgr()) camera->UpdateWeather();
    ChangeRoleSkin();
}

void SceneOperation::ChangeRoleSkin() const {
    if (const MapMgr* maps = GameFacade::GetMapMgr()) maps->UpdateRoleSkin();
}

}  // namespace Zeph
