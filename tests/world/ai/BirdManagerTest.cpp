// A map's bird manager decides once, when the map is ready, whether its bird comes.

#include "data/saves/SceneProxy.h"
#include "world/ai/CrowdFixture.h"
#include "world/characters/Bird.h"

namespace AITest {
namespace {

// Puts a bird manager on the map with a weather and a story line chosen per case, holds the map
// back, then releases it and checks that the manager decides once and sticks to it. The test
// drives the manager through static map state and the save data, so each round sets both before it
// builds a manager. The result is read from the active copies in the crowd's pools.
class BirdManagerTest : public CrowdFixture {
protected:
    // The story line flag lives in the save data, so it is put back here; the guards cover a test
    // that ends before any save data exists.
    ~BirdManagerTest() override {
        if (proxy && proxy->saveData) proxy->saveData->otherStoryLine = false;
    }

    BirdManager& Manager(EMapWeather weather) {
        Engine::SceneObject& flock = engine->GetWorld().CreateObject("鸟群", maps->nowMapTrans.Get());
        Engine::SceneObject& birth = engine->GetWorld().CreateObject("出生点", &flock.GetTransform());
        // Place, scale and order are all distinctive values, so finding them on the bird later
        // shows that they came from this manager.
        birth.GetTransform().SetPosition({12, 8, 3});
        auto& manager = flock.AddComponent<BirdManager>();
        manager.weather = weather;
        manager.birdScale = 0.5f;
        manager.sortOrderOffset = 7;
        manager.birthPos = &birth.GetTransform();
        return manager;
    }
    static Bird* OutBird() {
        for (Engine::SceneObject* out : Out())
            if (auto* bird = out->GetComponent<Bird>()) return bird;
        return nullptr;
    }
};

TEST_F(BirdManagerTest, TheBirdComesInItsWeatherOnceTheMapIsReady) {
    StartGame();
    ASSERT_TRUE(proxy->saveData);
    struct Case {
        const char* what;
        EMapWeather weather;
        bool otherStoryLine;
        bool comes;
    };
    const Case cases[] = {{"its weather", EMapWeather::白天, false, true},
                          {"another weather", EMapWeather::傍晚, false, false},
                          {"the other story line", EMapWeather::白天, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapMgr::weatherCur = EMapWeather::白天;
        proxy->saveData->otherStoryLine = c.otherStoryLine;
        MapMgr::MapIsValid = false;
        BirdManager& manager = Manager(c.weather);
        engine->Step(10);
        // The flag records that the decision was taken, not that a bird came: in the last two
        // cases it turns true with no bird out.
        EXPECT_FALSE(manager.generateFlag) << "nothing before the map is ready";
        EXPECT_EQ(OutBird(), nullptr);

        MapMgr::MapIsValid = true;
        engine->Step();
        EXPECT_TRUE(manager.generateFlag);
        Bird* bird = OutBird();
        ASSERT_EQ(bird != nullptr, c.comes);
        if (bird) {
            EXPECT_EQ(bird->birdManager.Get(), &manager);
            EXPECT_EQ(bird->sortOrderOffset, 7);
            EXPECT_EQ(bird->GetTransform().LocalScale(), Engine::Vector3(0.5f, 0.5f, 0.5f));
            EXPECT_EQ(bird->GetTransform().Position(), Engine::Vector3(12, 8, 3));
        }
        // Decided: neither the weather turning nor the bird being sent away brings one later.
        MapMgr::weatherCur = c.weather;
        // Both conditions now favour a bird in each case, so a manager that still decided would
        // bring one.
        proxy->saveData->otherStoryLine = false;
        crowd.DeactiveAllAi();
        engine->Step(10);
        EXPECT_EQ(OutBird(), nullptr);
        engine->GetWorld().DestroyImmediate(manager.GetSceneObject());
    }
}

}  // namespace
}  // namespace AITest
