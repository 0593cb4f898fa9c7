#pragma once
// The crowd service on the bare map (spawn edges at x = ±10) with the sample package's pools, stepped
// in quarter seconds so one-second waits end on whole seconds, and what it sent in, with the second.

#include <string>
#include <vector>

#include "data/resources/GoCacheService.h"
#include "world/ai/AIFixture.h"
#include "world/ai/AIService.h"

namespace AITest {

class CrowdFixture : public AIFixture {
protected:
    static constexpr float kFrame = 0.25f;
    static constexpr const char* kSpawnLog = "开启AI：";

    CrowdFixture() : crowd(AIService::Instance()) {
        crowd.min = -10;
        crowd.max = 10;
    }
    ~CrowdFixture() override {
        AIService::ReleaseInstance();
        GoCacheService::Instance().Clear();
        MapMgr::nowMapId = EGameMap::None;
        MapMgr::weatherCur = EMapWeather::白天;
    }

    struct Spawn {
        float at;  // seconds since the recording began
        std::string name;
        bool operator==(const Spawn&) const = default;
    };
    // Steps that long, noting every character the service takes from its pools.
    std::vector<Spawn> Record(float seconds) {
        std::vector<Spawn> spawns;
        size_t seen = log.size();
        for (float now = kFrame; now <= seconds; now += kFrame) {
            engine->Step(1, kFrame);
            for (; seen < log.size(); ++seen)
                if (log[seen].text.rfind(kSpawnLog, 0) == 0)
                    spawns.push_back({now, log[seen].text.substr(std::string(kSpawnLog).size())});
        }
        return spawns;
    }
    static std::vector<float> TimesOf(const std::vector<Spawn>& spawns, const std::string& name) {
        std::vector<float> times;
        for (const Spawn& s : spawns)
            if (s.name == name) times.push_back(s.at);
        return times;
    }
    // Every copy of the crowd's pools that is out now, in the order they were made.
    static std::vector<Engine::SceneObject*> Out() {
        std::vector<Engine::SceneObject*> out;
        for (Engine::Transform* copy :
             GoCacheService::Instance().GetCacheParent(ECacheFolder::角色)->Children())
            if (copy->GetSceneObject().ActiveSelf()) out.push_back(&copy->GetSceneObject());
        return out;
    }
    // The crowd of that map and time of day, its loops started as a map start does.
    void Streets(EGameMap map, EMapWeather weather) {
        MapMgr::nowMapId = map;
        MapMgr::weatherCur = weather;
        crowd.runningFlag = true;
        crowd.SetTimeInfo();
        crowd.StartRoutine(crowd.PasserbyMgr());
        crowd.StartRoutine(crowd.VehicleMgr());
    }

    AIService& crowd;
};

}  // namespace AITest
