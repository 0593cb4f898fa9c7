// The steps of movies that act on the current map: scene steps (weather, animation, lighting, snapshots,
// the seductive tint), the map's sounds and music, and the desk lamp.

#include <gtest/gtest.h>

#include <memory>

#include "core/tasks/TimerService.h"
#include "story/movies/operations/AudioOperation.h"
#include "story/movies/operations/SceneOperation.h"
#include "story/movies/operations/SystemOperation.h"
#include "world/camera/CameraFixture.h"

namespace StoryTest {
namespace {

// The count needs no check of the notification's name, because the mediator lists a single
// interest.
class WeatherHeard : public Engine::Mediator {
public:
    WeatherHeard() : Engine::Mediator("WeatherHeard") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"CV_WEATHER_CLOSE"}; }
    void HandleNotification(const Engine::Notification&) override { ++heard; }
    int heard = 0;
};

class MapStepsTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        map = &LoadMap({-20, 20}, 10);
    }
    // Both weather values are static members of MapMgr and outlive the fixture. Putting them back
    // to 白天 lets a later test start from day, as the first test does when it expects weatherLast
    // to be 白天 after one change.
    ~MapStepsTest() override { MapMgr::weatherCur = MapMgr::weatherLast = EMapWeather::白天; }

    static std::shared_ptr<SceneOperation> Scene(EMapOperation kind) {
        auto op = std::make_shared<SceneOperation>();
        op->eMapOperation = kind;
        return op;
    }
    static std::shared_ptr<AudioOperation> MapSound(EAudioControl control, int32_t id = 0) {
        auto op = std::make_shared<AudioOperation>();
        // The control flag is raised only when a control is named. MapSound(None, 999) is
        // therefore a plain play step for row 999, while MapSound(暂停场景音) is a control step whose
        // id stays 0.
        op->controlFlag = control != EAudioControl::None;
        op->audioControl = control;
        op->AudioType = EAudioType::场景音;
        op->AudioId = id;
        return op;
    }
    void Run(SceneOperation& op) { GameFacade::GetEventMgr()->SceneEvt(op); }
    void Run(AudioOperation& op) { GameFacade::GetEventMgr()->AudioEvt(op); }
    // Weather and motion steps both end up in this one animator integer, so the tests compare it
    // with values of EMapWeather as well as of EMapMotion.
    int32_t MapMotion() const { return map->animator->GetInteger("EMapMotion"); }
    // The list belongs to the whole service and may already hold other timers, so a test compares
    // it with a size taken earlier and not with a fixed number.
    static size_t Timers() { return TimerService::Instance().Timers.size(); }

    Map* map = nullptr;
};

TEST_F(MapStepsTest, RefreshingWithTheWeatherAnimationRunsThePanelSequence) {
    const CameraGrading day = camera->grading;
    const int32_t before = MapMotion();
    auto night = Scene(EMapOperation::设置天气时段);
    night->mapWeather = EMapWeather::夜晚;
    Run(*night);
    EXPECT_EQ(MapMgr::weatherCur, EMapWeather::夜晚);
    EXPECT_EQ(MapMgr::weatherLast, EMapWeather::白天);
    EXPECT_EQ(camera->grading, day) << "setting the weather alone changes neither the grading";
    EXPECT_EQ(MapMotion(), before) << "nor the map's animation";

    auto heard = std::make_shared<WeatherHeard>();
    Kestrel::Game::Get()->RegisterMediator(heard);
    // Taken just before the refresh, so the one extra timer is the refresh's own, and the loop
    // below knows that timer has ended when the size is back at this value.
    const size_t timers = Timers();
    auto refresh = Scene(EMapOperation::场景天气刷新);
    refresh->weatherAnimation = true;
    Run(*refresh);
    EXPECT_EQ(Count("OpenUI:UIWeather"), 1);
    EXPECT_EQ(camera->grading, (CameraGrading{1, 1, 1.1f})) << "the grading changes at once";
    ASSERT_EQ(Timers(), timers + 1);

    // Ticks every 0.75 s, 6 frames: the panel is told to close at the second, the map animates at the
    // sixth, the timer is gone after the eighth.
    int closed = -1, animated = -1, gone = -1;
    // The loop stops once the timer is gone. Eight ticks of 6 frames take about 48 frames, so 60
    // leaves some slack while still ending the test if the timer never goes.
    for (int frame = 1; frame <= 60 && gone < 0; ++frame) {
        Step();
        // Each variable keeps the first frame at which its change is seen; -1 means it has not
        // happened yet.
        if (closed < 0 && heard->heard > 0) closed = frame;
        if (animated < 0 && MapMotion() != before) animated = frame;
        if (gone < 0 && Timers() == timers) gone = frame;
    }
    // Had nothing happened, all three would still be -1 and their differences would be
    // meaningless, so the test stops here in that case.
    ASSERT_GT(closed, 0);
    EXPECT_EQ(heard->heard, 1);
    // From the second tick to the sixth are four ticks, 24 frames, and from the sixth to the
    // eighth two, 12 frames. Comparing distances keeps the check independent of the frame on which
    // the first tick falls.
    EXPECT_EQ(animated - closed, 4 * 6);
    EXPECT_EQ(gone - animated, 2 * 6);
    EXPECT_EQ(MapMotion(), static_cast<int32_t>(EMapWeather::夜晚));
    Kestrel::Game::Get()->RemoveMediator("WeatherHeard");
}

TEST_F(MapStepsTest, RefreshingWithoutAnimationAnimatesAtOnce) {
    // The current weather is written directly, without a weather step, so the animator can only
    // receive 傍晚 from the refresh that follows.
    MapMgr::weatherCur = EMapWeather::傍晚;
    auto refresh = Scene(EMapOperation::场景天气刷新);
    Run(*refresh);
    EXPECT_EQ(MapMotion(), static_cast<int32_t>(EMapWeather::傍晚));
    EXPECT_EQ(Count("OpenUI:UIWeather"), 0);

    auto animate = Scene(EMapOperation::场景动画);
    animate->motion = EMapMotion::阴天;
    Run(*animate);
    EXPECT_EQ(MapMotion(), static_cast<int32_t>(EMapMotion::阴天));
}

TEST_F(MapStepsTest, SnapshotsAndTheSeductiveTint) {
    auto restore = Scene(EMapOperation::复原场景);
    // A value other than 0 is set first, so the 0 checked below proves that the step itself cut
    // its run time.
    restore->RunTime = 5;
    Run(*restore);
    EXPECT_EQ(restore->RunTime, 0) << "no snapshot taken yet";

    Run(*Scene(EMapOperation::保存场景));
    EXPECT_NE(GameFacade::GetMapMgr()->lastMapData, nullptr);

    auto tint = Scene(EMapOperation::场景妖艳);
    // The switch is left at its default here, and that default turns the tint on; only the second
    // run names a direction.
    Run(*tint);
    EXPECT_TRUE(proxy->saveData->seductiveCamera);
    tint->onOff = EOnOff::关闭;
    Run(*tint);
    EXPECT_FALSE(proxy->saveData->seductiveCamera);
}

TEST_F(MapStepsTest, MapSoundsJoinTheMapAndFollowTheControls) {
    Run(*MapSound(EAudioControl::None, 999));
    EXPECT_EQ(Count("EventMgr: no audio row 999, the step plays nothing"), 1);
    EXPECT_TRUE(map->mapEffectList.empty());

    Run(*MapSound(EAudioControl::None, 103));
    ASSERT_EQ(map->mapEffectList.size(), 1u);
    // The same source is watched through pause and resume, which shows that the controls act on
    // the sound already in the map's list.
    Engine::AudioSource* sound = map->mapEffectList[0].Get();
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->IsPlaying());
    Run(*MapSound(EAudioControl::暂停场景音));
    EXPECT_FALSE(sound->IsPlaying());
    Run(*MapSound(EAudioControl::继续场景音));
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(MapStepsTest, TheLampFlickersOnlyWithAMap) {
    SystemOperation lamp;
    lamp.eSystemOperation = ESystemOperation::台灯闪烁;
    GameFacade::GetEventMgr()->SystemEvt(lamp);
    EXPECT_TRUE(map->isLampFlashing);
    lamp.onOff = EOnOff::关闭;
    GameFacade::GetEventMgr()->SystemEvt(lamp);
    EXPECT_FALSE(map->isLampFlashing);

    // The map is gone from here on, so `map` is no longer read. What remains to check is that
    // switching the lamp on without a map logs no error.
    GameFacade::GetMapMgr()->DestroyMap();
    lamp.onOff = EOnOff::开启;
    GameFacade::GetEventMgr()->SystemEvt(lamp);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace StoryTest
