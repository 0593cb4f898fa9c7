#pragma once
// A full-screen picture of the time of day while the scene changes it: the previous one at opening,
// cross-faded to the new one on "CV_WEATHER_CLOSE".

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "ui/UIBase.h"

namespace Zeph {

class UIWeather final : public UIBase {
public:
    // Template fields: UIBase's, and WeatherArr (one picture per EMapWeather).
    static const Engine::ClassInfo& StaticClass();

    // data: [0] the new state, [1] the previous one (ints).
    void Init(const std::vector<std::any>& data) override;
    void WeatherChange();
    void WeatherClose();

    std::vector<Engine::Ref<Engine::SceneObject>> WeatherArr;
    int32_t curState = 0;
    int32_t lastState = 0;

private:
    Engine::SceneObject* Picture(int32_t state) const;
};

class UIWeatherMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UIWeatherMediator";

    explicit UIWeatherMediator(UIWeather& view) : Engine::Mediator(NAME), view_(&view) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Engine::Notification& notification) override;

private:
    Engine::Ref<UIWeather> view_;
};

}  // namespace Zeph
