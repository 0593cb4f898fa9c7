#pragma once
// A started game of the sample package with a current map of a chosen walk range and depth, built in
// place of a map template so its range is exact, and characters placed on it. Frames of 1/8 s.

#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"
#include "story/maps/Map.h"
#include "story/tasks/StoryFixture.h"
#include "world/SceneCameraMgr.h"
#include "world/characters/Character.h"

namespace StoryTest {

class CameraFixture : public StoryFixture {
protected:
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        StoryFixture::SetUp();
        StartGame();
        camera = GameFacade::GetCameraMgr();
        ASSERT_TRUE(camera && camera->rootCamTrans && camera->rootCamera);
        ZephConfig::cameraAngle = 60;
        // The hub's first frame, which a movie never precedes.
        Step();
    }
    ~CameraFixture() override {
        ZephConfig::mapZ = 0;
        ZephConfig::screenRatioNow = 16.0f / 9.0f;
    }

    void Step(int frames = 1) { engine->Step(frames, kFrame); }

    // The map is set up on its first frame; its range and depth are then replaced by the given ones.
    Map& LoadMap(Engine::Vector2 walkRange, float mapZ) {
        MapMgr& maps = *GameFacade::GetMapMgr();
        Engine::SceneObject& object = engine->GetWorld().CreateObject("测试地图");
        object.AddComponent<Engine::Animator>();
        Map& map = object.AddComponent<Map>();
        maps.nowMapTrans = &object.GetTransform();
        maps.nowMap = &map;
        Step();
        map.mapRange = walkRange;
        ZephConfig::mapZ = mapZ;
        return map;
    }
    template <class C = Character>
    C& Place(int32_t id, Engine::Vector3 at) {
        MapMgr& maps = *GameFacade::GetMapMgr();
        Engine::SceneObject& object = engine->GetWorld().CreateObject("角色", maps.nowMapTrans.Get());
        // Created inactive, so it is set up without a model once its fields are in place.
        object.SetActive(false);
        C& character = object.AddComponent<C>();
        character.hasModel = false;
        character.characterId = id;
        object.GetTransform().SetPosition(at);
        object.SetActive(true);
        return character;
    }
    Engine::Vector3 At() const { return camera->rootCamTrans->Position(); }

    SceneCameraMgr* camera = nullptr;
};

}  // namespace StoryTest
