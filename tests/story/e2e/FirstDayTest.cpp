// The sample story from a new game to the next day, headless, as a player would go: the title, the game
// scene and its opening, day one's window and question, the street, the stairs home, the note on the
// home's door with its topic and save, and the next morning. The player walks with the keys and uses
// things with the interact key or the mouse of the headless backend; the lines are continued as the
// dialogue screen would on OK. Played twice, each from a fresh persistent folder, the log is the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "core/scenes/SceneLoader.h"
#include "data/resources/FlipService.h"
#include "data/saves/ManualSave.h"
#include "data/saves/SaveFiles.h"
#include "data/saves/TempMapData.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Camera.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/tasks/StoryFixture.h"
#include "ui/UIService.h"
#include "world/SceneCameraMgr.h"

namespace StoryTest {
namespace {

constexpr int32_t kStairs = 3104;
constexpr int32_t kHomeDoor = 3214;
constexpr std::string_view kSceneChange = "切换场景:";

// The log of the first run, for the second to match.
std::vector<std::string>& FirstRunLog() {
    static std::vector<std::string> lines;
    return lines;
}

class FirstDayTest : public StoryFixture, public ::testing::WithParamInterface<int> {
protected:
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) engine->Step();
        return done();
    }
    static bool InScene(const std::string& name) {
        const SceneLoader& loader = SceneLoader::Get();
        return !loader.Changing() && loader.CurrentScene && loader.CurrentScene->SceneName == name;
    }
    static TrackMgr& Tracker() { return *GameFacade::GetTrackMgr(); }
    Engine::ScriptedInput& Keys() { return engine->Platform().Script(); }

    // Plays the running movies to their end, continuing every line as the player's OK would.
    void PlayMovies() {
        ASSERT_TRUE(StepUntil(
            [] {
                if (!GameFacade::GetEventMgr()->IsRun()) return true;
                GameFacade::Get()->CallStopRoutine();
                return false;
            },
            1800));
        engine->Step();
    }
    // The bookshop has no map of its own yet, so the map manager has no snapshot for the slots saved
    // there; one of the bookshop stands in while no map is loaded.
    static void StandInForTheBookshop() {
        SceneProxy& proxy = *Tracker().sceneProxy;
        proxy.saveMapData = [mapped = proxy.saveMapData] {
            if (auto map = mapped ? mapped() : nullptr) return map;
            auto bookshop = std::make_shared<TempMapData>();
            bookshop->nowMap = EGameMap::书店;
            return bookshop;
        };
    }
    static SceneTriggerEvent* Trigger(int32_t entity) {
        for (SceneTriggerEvent* trigger :
             Engine::Runtime::Get().GetWorld().FindObjectsOfType<SceneTriggerEvent>())
            if (trigger->characterId == entity) return trigger;
        return nullptr;
    }
    // Holds the walking key until the thing shows its icon and may be used, then presses the interact key.
    void WalkUpAndUse(Engine::KeyCode walk, int32_t entity) {
        WalkUp(walk, entity, [] { return PlayerEventListener::IsCurrentEventRunable(); });
        Keys().PressKey(Engine::KeyCode::W);
        engine->Step();
        Keys().ReleaseKey(Engine::KeyCode::W);
    }
    // Holds the walking key until the thing shows its icon, then clicks on the thing: the stairs' icon
    // stands above what the street's camera shows, and the interact key uses only an icon on screen.
    void WalkUpAndClick(Engine::KeyCode walk, int32_t entity) {
        WalkUp(walk, entity, [] { return true; });
        const Engine::Camera* eye = GameFacade::GetCameraMgr()->rootCamera.Get();
        ASSERT_NE(eye, nullptr);
        const Engine::Vector3 at = eye->WorldToScreenPoint(Trigger(entity)->GetTransform().Position());
        Keys().MoveMouse({at.x, at.y});
        engine->Step();
        Keys().PressMouseButton(0);
        engine->Step();
        Keys().ReleaseMouseButton(0);
        engine->Step();
    }
    void WalkUp(Engine::KeyCode walk, int32_t entity, const std::function<bool()>& usable) {
        // Things take contacts once the map stands.
        ASSERT_TRUE(StepUntil([] { return MapMgr::MapIsValid; }, 300));
        SceneTriggerEvent* thing = Trigger(entity);
        ASSERT_NE(thing, nullptr) << entity;
        Keys().PressKey(walk);
        const bool reached = StepUntil([&] { return thing->IconEvent() && usable(); }, 900);
        Keys().ReleaseKey(walk);
        ASSERT_TRUE(reached) << "the player did not reach " << entity;
        engine->Step();
    }
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const auto& e : log)
            if (e.text.rfind(prefix, 0) == 0) lines.push_back(e.text.substr(prefix.size()));
        return lines;
    }
    // The log with what differs between runs by the machine, not by the game, taken out: the folder and
    // the wall-clock loading time.
    std::vector<std::string> Comparable() const {
        static const std::regex loading("资源加载时间：[0-9]+");
        const std::string folder = engine.persistent.Path().string();
        std::vector<std::string> lines;
        for (const auto& e : log) {
            std::string text = std::regex_replace(e.text, loading, "资源加载时间：");
            for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder))
                text.replace(at, folder.size(), "<persistent>");
            lines.push_back(std::to_string(static_cast<int>(e.type)) + " " + text);
        }
        return lines;
    }
    static std::filesystem::path SaveFile(std::string_view kind) {
        return std::filesystem::path(SaveFiles::SaveFolder()) / SaveFiles::GetSaveFileName(kind);
    }
};

TEST_P(FirstDayTest, ANewGamePlaysTheOpeningAndDayOneIntoTheNextMorning) {
    // The logo hands over to the title, whose new game enters the game scene.
    ASSERT_TRUE(StepUntil([] { return InScene("MainScene"); }, 1200)) << "the title scene";
    ASSERT_TRUE(StepUntil([] { return !FlipService::IsFlipping; }, 600)) << "the title comes up";
    UIService::Instance().NewGame();
    ASSERT_TRUE(StepUntil([] { return InScene("GameScene"); }, 600)) << "the game scene";
    StandInForTheBookshop();
    std::vector<std::string> scenes;
    for (const std::string& line : engine.ConsoleLines())
        if (line.rfind(kSceneChange, 0) == 0) scenes.push_back(line.substr(kSceneChange.size()));
    EXPECT_EQ(scenes, (std::vector<std::string>{"empty", "MainScene", "empty", "GameScene"}));

    // The opening plays by itself; day one has no step of its own that leads there yet.
    ASSERT_TRUE(StepUntil([] { return GameFacade::GetEventMgr()->IsRun(); }, 60)) << "the opening movie";
    EXPECT_EQ(Count("进入开场"), 1);
    PlayMovies();
    Tracker().NextDay();
    EXPECT_EQ(Count("进入第一天"), 1);

    // The bookshop is not a map of its own yet: the window's click and the topic panel's answer are sent.
    PlayerEventListener::ExecuteEvent(EGameMap::书店, 2001, EPlayerEvent::鼠标点击);
    engine->Step();
    ASSERT_TRUE(Tracker().IsContantTask(200003));
    EXPECT_EQ(Count("OpenUI:UITopic"), 1);
    Tracker().taskDic.at(200003)->AchieveByChoose(3005, 200004, -1);
    PlayMovies();

    // Out on the street, the stairs take the player home; the settings are written as the map changes.
    ASSERT_EQ(MapMgr::nowMapId, EGameMap::主街道);
    ASSERT_TRUE(ZephConfig::IsPlayerControllable);
    ASSERT_TRUE(Tracker().IsContantTask(200006));
    const int settingsSaves = Count("游戏系统存档成功");
    WalkUpAndClick(Engine::KeyCode::D, kStairs);
    PlayMovies();
    ASSERT_EQ(MapMgr::nowMapId, EGameMap::家);
    EXPECT_EQ(MapMgr::lastMapId, EGameMap::主街道);
    EXPECT_GT(Count("游戏系统存档成功"), settingsSaves);
    EXPECT_TRUE(std::filesystem::exists(SaveFile(SaveFiles::kSystem)));

    // The note on the home's door: two lines, a topic, a save, and the night.
    WalkUpAndUse(Engine::KeyCode::A, kHomeDoor);
    PlayMovies();
    EXPECT_EQ(std::count(heard->names.begin(), heard->names.end(), "CV_TOPIC_ACQUIRE"), 1);
    EXPECT_EQ(Count("游戏标记存档-第一天/3"), 1);
    EXPECT_TRUE(Saves().SystemSave().CheckPlotOpened(3));
    EXPECT_EQ(Count("进入第二天"), 1);
    EXPECT_EQ(Saves().CurrentDay(), EDay::第二天);
    EXPECT_TRUE(Tracker().IsContantTask(200101)) << "the next morning waits at the home's door";

    EXPECT_EQ(Lines("执行任务 : "), (std::vector<std::string>{"破窗_清晨", "破窗_看窗台", "破窗_雷声", "雨后_出门",
                                                             "雨后_回家", "雨后_门上字条", "雨后_入夜"}));
    engine->Step(10);
    const auto slots = SaveFiles::ImportSaveData<ManualSave>(SaveFiles::GetSaveFileName(SaveFiles::kManual));
    ASSERT_TRUE(slots) << "the slots file reads back";
    for (const int32_t slot : {1, 2, 3}) EXPECT_TRUE(slots->CheckSave(slot)) << slot;
    const auto note = slots->GetSave(3);
    ASSERT_TRUE(note && note->originMapData);
    EXPECT_EQ(note->originMapData->nowMap, EGameMap::家);
    // Loaded as the game scene loads a slot: the home stands again and the night follows once more.
    ASSERT_TRUE(note->saveInfo);
    Tracker().SetCurrentDay(note->saveInfo->day, false);
    Tracker().LoadSave(*note);
    ASSERT_TRUE(StepUntil([] { return MapMgr::MapIsValid && MapMgr::nowMapId == EGameMap::家; }, 600));
    PlayMovies();
    EXPECT_EQ(Count("进入第二天"), 2);
    EXPECT_TRUE(Tracker().IsContantTask(200101));
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    if (FirstRunLog().empty())
        FirstRunLog() = Comparable();
    else
        EXPECT_EQ(Comparable(), FirstRunLog()) << "a fresh folder plays the same day the same way";
}

INSTANTIATE_TEST_SUITE_P(TwiceFromAFreshFolder, FirstDayTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace StoryTest
