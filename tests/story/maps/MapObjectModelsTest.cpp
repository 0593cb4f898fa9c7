// The models of the sample maps' objects: each object that has a model gets it from the package, with its
// picture, and the trigger lands on the model; the shared border models serve any map.

#include <gtest/gtest.h>

#include <string>

#include "data/bundles/ResourceMgr.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "story/maps/MapFixture.h"
#include "story/maps/MapObjMono.h"
#include "story/maps/SceneTriggerEvent.h"

namespace MapTest {
namespace {

// Enters a whole map through the manager, once for the street and once for the home, and walks the
// objects its template produced. What is checked is therefore the model as attached in the scene,
// not just the packaged one.
class MapObjectModelsTest : public MapFixture, public ::testing::WithParamInterface<EGameMap> {};

TEST_P(MapObjectModelsTest, EveryObjectWithAModelWearsItAndTheTriggerSitsOnTheModel) {
    // Remembers where the log stood, so that only warnings from building this map fail the test
    // and not those from booting the game.
    const size_t before = log.size();
    Map& map = Enter(GetParam());
    for (size_t i = before; i < log.size(); ++i)
        EXPECT_NE(log[i].type, Engine::LogType::Warning) << log[i].text;
    int models = 0;
    for (MapObjMono* obj : map.GetSceneObject().GetComponentsInChildren<MapObjMono>()) {
        SCOPED_TRACE(obj->ObjectId());
        // An object without a model path is legitimate and is skipped.
        if (!MapObjMono::ModelPath(GetParam(), obj->ObjectId())) continue;
        ASSERT_TRUE(obj->model);
        ++models;
        Engine::SceneObject& model = *obj->model;
        const auto* picture = model.GetComponentInChildren<Engine::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->sprite) << "the picture is packaged with the model";
        // The trigger component and its collider must both be present when the configuration asks
        // for a trigger, and both absent otherwise. They belong on the model, so the object that
        // carries MapObjMono must not have the component as well.
        const bool trigger = obj->objConfig->isTrigger;
        EXPECT_EQ(model.GetComponent<SceneTriggerEvent>() != nullptr, trigger);
        EXPECT_EQ(model.GetComponent<Engine::BoxCollider>() != nullptr, trigger);
        EXPECT_EQ(obj->GetSceneObject().GetComponent<SceneTriggerEvent>(), nullptr);
    }
    // Guards against an empty pass: if no object had a model path, the loop would check nothing.
    EXPECT_GT(models, 0);
}

// The map's number serves as the test name, because GoogleTest accepts only ASCII letters, digits
// and underscores there and the enum members are Chinese.
INSTANTIATE_TEST_SUITE_P(SampleMaps, MapObjectModelsTest, ::testing::Values(EGameMap::主街道, EGameMap::家),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

struct ModelCase {
    EGameMap map;
    int32_t objectId;
};

// Looks the model up by map and object id and loads it straight from the package without entering
// a map, so no template is needed.
class MapObjectModelPathTest : public MapFixture, public ::testing::WithParamInterface<ModelCase> {};

// Also the models of maps whose templates are still to come.
TEST_P(MapObjectModelPathTest, TheModelOfTheObjectOnItsMapIsPackagedWithItsPicture) {
    const auto path = MapObjMono::ModelPath(GetParam().map, GetParam().objectId);
    ASSERT_TRUE(path);
    Engine::SceneObject* model = ResourceMgr::GetSceneObject(*path);
    ASSERT_NE(model, nullptr) << *path;
    const auto* picture = model->GetComponentInChildren<Engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->sprite);
}

// Tests are named by object id alone, and GoogleTest demands unique names, so an id may appear
// once in this list even if the maps differ.
INSTANTIATE_TEST_SUITE_P(SampleObjects, MapObjectModelPathTest,
                         ::testing::Values(ModelCase{EGameMap::书店, 3000}, ModelCase{EGameMap::书店, 3001},
                                           ModelCase{EGameMap::书店, 3402}, ModelCase{EGameMap::主街道, 2003}),
                         [](const auto& info) { return std::to_string(info.param.objectId); });

}  // namespace
}  // namespace MapTest
