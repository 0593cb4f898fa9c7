/*
 * Shows a picture for the earlier weather state and later fades to the one for the new state. Init
 * stores both states and calls WeatherChange, which sets the starting alphas. The mediator passes
 * the close notification to WeatherClose, which starts the fades.
 */
#include "screens/weather/UIWeather.h"

#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UIWidget.h"

namespace Zeph {

namespace {

// An entry that is not exactly an int32_t counts as state 0.
int32_t StateOf(const std::any& value) {
    const auto* state = std::any_cast<int32_t>(&value);
    return state ? *state : 0;
}

}  // namespace

const Engine::ClassInfo& UIWeather::StaticClass() {
    static const auto info = Engine::ComponentClass<UIWeather>("Zeph.UIWeather")
                                 .Base<UIBase>()
                                 .Field<&UIWeather::WeatherArr>("WeatherArr")
                                 .Build();
    return *info;
}

void UIWeather::Init(const std::vector<std::any>& data) {
    CurMediator = std::make_shared<UIWeatherMediator>(*this);
    UIBase::Init(data);
    if (data.size() > 0) curState = StateOf(data[0]);
    if (data.size() > 1) lastState = StateOf(data[1]);
    WeatherChange();
}

// With four pictures the valid states are 0 to 3; -1 and 4 give null. The sign is tested before
// the cast, which would turn a negative state into a huge index. An empty entry gives null too, so
// callers must check.
Engine::SceneObject* UIWeather::Picture(int32_t state) const {
    // A state without a picture (a damaged story file) shows nothing rather than another time of day.
    if (state < 0 || static_cast<size_t>(state) >= WeatherArr.size()) return nullptr;
    return WeatherArr[static_cast<size_t>(state)].Get();
}

// All pictures are made transparent first and the previous one opaque after that; the other way
// round it would be hidden again.
void UIWeather::WeatherChange() {
    for (const auto& picture : WeatherArr)
        if (auto* widget = picture ? picture->GetComponent<Engine::UIWidget>() : nullptr) widget->SetAlpha(0);
    if (Engine::SceneObject* last = Picture(lastState))
        if (auto* widget = last->GetComponent<Engine::UIWidget>()) widget->SetAlpha(1);
}

// Both fades start together and last the same WeatherTime. A state without a picture just leaves
// out its half.
void UIWeather::WeatherClose() {
    if (Engine::SceneObject* last = Picture(lastState))
        Engine::TweenAlpha::Begin(*last, ZephConfig::WeatherTime, 0);
    if (Engine::SceneObject* now = Picture(curState))
        Engine::TweenAlpha::Begin(*now, ZephConfig::WeatherTime, 1);
}

std::vector<std::string> UIWeatherMediator::ListNotificationInterests() const {
    return {ZephEventType::CV_WEATHER_CLOSE};
}

void UIWeatherMediator::HandleNotification(const Engine::Notification& notification) {
    if (notification.name != ZephEventType::CV_WEATHER_CLOSE) return;
    if (UIWeather* view = view_.Get()) view->WeatherClose();
}

}  // namespace Zeph
