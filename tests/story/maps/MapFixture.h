#pragma once
// A booted sample game with a story hub and the story data read, whose map manager builds the sample
// maps from their templates; time steps in frames of 1/60 s.

#include <gtest/gtest.h>

#include <string>

#include "core/startup/ZephConfig.h"
#include "engine/time/Time.h"
#include "story/maps/Map.h"
#include "story/maps/MapMgr.h"
#include "story/tasks/StoryFixture.h"

namespace MapTest {

using namespace Zeph;

class MapFixture : public StoryTest::StoryFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit MapFixture(ERunningMode mode = ERunningMode::None) : StoryFixture(mode) {
        // The tracker's first frame reads the story data.
        Step();
        maps = GameFacade::GetMapMgr();
    }
    ~MapFixture() override {
        MapMgr::weatherCur = MapMgr::weatherLast = EMapWeather::白天;
        ZephConfig::mapData.reset();
        ZephConfig::npcData.reset();
    }

    void Step(int frames = 1) { engine->Step(frames, kFrame); }
    // Changes the map and runs its first frame.
    Map& Enter(EGameMap map, bool restore = false) {
        maps->ChangeMap(map, restore, nullptr);
        Step();
        return *maps->nowMap;
    }
    // Seconds of game time until the map became valid, at most `limit`.
    float UntilValid(float limit) {
        const double start = Engine::Time::TimeSinceStart();
        for (int frames = 0; !MapMgr::MapIsValid && frames * kFrame <= limit; ++frames) Step();
        return static_cast<float>(Engine::Time::TimeSinceStart() - start);
    }
    bool LoggedStart(const std::string& prefix) const {
        for (const auto& e : log)
            if (e.text.rfind(prefix, 0) == 0) return true;
        return false;
    }

    MapMgr* maps = nullptr;
};

}  // namespace MapTest
