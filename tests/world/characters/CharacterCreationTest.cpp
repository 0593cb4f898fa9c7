// What every character goes through at creation: its layer, its looks by map and weather, the sound it
// carries, and the objects and cards that belong to one kind of weather.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "story/maps/SceneTriggerEvent.h"
#include "world/characters/CardCharacter.h"
#include "world/characters/CharacterFixture.h"
#include "world/characters/NPC.h"
#include "world/characters/ObjectCharacter.h"
#include "world/characters/Role.h"

namespace CharacterTest {
namespace {

// Checks what a character has become after its creation steps and, where a test steps the engine,
// after its first frame. Tests that depend on map, weather or mode set those globals first,
// because creation and start read them. Fields are as a rule filled in while the object is still
// inactive, so they are in place when it is switched on. Layers, shadows and light effects can be
// read at once, while hidden objects, carried sounds and picture order are read after a step.
// Portrait notifications are collected by the fixture's listener and looked up by name and id.
class CharacterCreationTest : public CharacterFixture {
protected:
    // These settings are static and outlive the test, so they are put back to day, off and off;
    // otherwise one test's choice would reach the next.
    ~CharacterCreationTest() override {
        MapMgr::weatherCur = EMapWeather::白天;
        ZephConfig::generatingMap = false;
        ZephConfig::chartEnable = false;
    }
    // The listener stores a notification with an int32_t body as name, colon, number, so the
    // portrait of object 2000 is looked up as "CV_PORTRAIT_CREATE:2000". The whole string has to
    // match.
    bool Heard(const std::string& name) const {
        return std::find(portraits->names.begin(), portraits->names.end(), name) != portraits->names.end();
    }
    // The object is not yet started when this returns, so a test can look at it both before and
    // after its first step.
    ObjectCharacter& MakeObject(int32_t id) {
        return Make<ObjectCharacter>("物件" + std::to_string(id),
                                     [id](ObjectCharacter& o) { o.objectId = static_cast<EObjectId>(id); });
    }
};

TEST_F(CharacterCreationTest, RolesAskingForANumberedLayerTakeOneAndTwoThenShareZero) {
    // The count lives on the map manager and picks the layer, so it has to start at 0 for the
    // first role to get Role1.
    maps->characterCount = 0;
    std::vector<std::string> layers;
    for (int32_t id : {4, 8, 9, 10}) {
        // An empty default layer is what makes a role ask for a numbered one. The count runs 1, 2,
        // 3, 4 while the layers run Role1, Role2, Role0, Role0, so from the third role on the
        // count still grows but no longer names the layer.
        auto& role = Make<RoleCharacter>("角色", [id](RoleCharacter& r) {
            r.characterId = id;
            r.defaultSortingLayer.clear();
        });
        // Read before the step, so the layer is already settled by the creation and does not wait
        // for the start.
        layers.push_back(role.sortingLayer);
        engine->Step();
    }
    EXPECT_EQ(layers, (std::vector<std::string>{"Role1", "Role2", "Role0", "Role0"}));
    EXPECT_EQ(maps->characterCount, 4);

    // The id is the same 4 as the first role's, but the default layer is left as built. So it is
    // that field, not the id, that decides whether a role is numbered and counted.
    auto& fixed = Make<RoleCharacter>("角色", [](RoleCharacter& r) { r.characterId = 4; });
    engine->Step();
    EXPECT_EQ(fixed.sortingLayer, "Default");
    EXPECT_EQ(maps->characterCount, 4) << "a role with a layer of its own is not counted";
}

TEST_F(CharacterCreationTest, ARoleIsRecordedAsMetAndTheSettingsAreToBeWritten) {
    // Lowered first, so that finding it raised afterwards is the work of this creation.
    Saves().saveSystemFlag = false;
    Make<Role>("角色", [](Role& r) { r.roleId = ERoleId::Idrel; });
    engine->Step();
    EXPECT_TRUE(Saves().systemSave->roleOpenSet.Contains(9));
    EXPECT_TRUE(Saves().saveSystemFlag);
}

// The paths are asked for without a step, as they need no started character. Object 2003 gets its
// folder from its id and not from its scene name, which is 物件2003 here.
TEST_F(CharacterCreationTest, TheModelsOfRolesAndExtrasLieInTheirOwnFolders) {
    auto& role = Make<Role>("角色", [](Role& r) { r.roleId = ERoleId::Maelis; });
    auto& extra = Make<NPC>("路人", [](NPC& n) { n.npcId = ENpcId::大叔; });
    auto& unnamed = Make<Role>("角色", [](Role& r) { r.roleId = static_cast<ERoleId>(5); });
    auto& object = MakeObject(2003);
    EXPECT_EQ(role.GetPuppet2DPath(), "Animation\\Role\\Maelis\\puppet2D.template");
    EXPECT_EQ(role.GetRig2DPath(), "Animation\\Role\\Maelis\\rig2D.template");
    EXPECT_EQ(extra.GetPuppet2DPath(), "Animation\\NPC\\大叔\\puppet2D.template");
    EXPECT_EQ(extra.GetRig2DPath(), "Animation\\NPC\\大叔\\rig2D.template");
    EXPECT_EQ(extra.CharacterId(), 1006);
    EXPECT_EQ(unnamed.GetRig2DPath(), "Animation\\Role\\5\\rig2D.template") << "an id without a name";
    EXPECT_EQ(object.GetPuppet2DPath(), "Animation\\书店\\puppet2D.template");
}

TEST_F(CharacterCreationTest, TheHeadShowsItsChartOnlyWhenChartsAreOnAndItsCanvasTakesTheLayer) {
    for (bool chart : {false, true}) {
        SCOPED_TRACE(chart);
        ZephConfig::chartEnable = chart;
        auto& role = Make<RoleCharacter>("角色", [](RoleCharacter& r) {
            r.characterId = 4;
            r.defaultSortingLayer = "Role3";
            // The head has to hang under a child called Model before the role is switched on, so
            // that the role can find it and keep it in modelHead. Its sprite and canvas are added
            // here too, as they are what the role then switches and puts on its layer.
            Engine::SceneObject& model =
                r.GetSceneObject().GetWorld().CreateObject("Model", &r.GetTransform());
            Engine::SceneObject& head =
                r.GetSceneObject().GetWorld().CreateObject("Head", &model.GetTransform());
            head.AddComponent<Engine::SpriteRenderer>();
            head.AddComponent<Engine::Canvas>();
        });
        engine->Step();
        ASSERT_TRUE(role.modelHead);
        // The sprite follows the chart setting, while the canvas gets Role3 in both passes.
        EXPECT_EQ(role.modelHead->GetSceneObject().GetComponent<Engine::SpriteRenderer>()->Enabled(), chart);
        EXPECT_EQ(role.modelHead->GetSceneObject().GetComponent<Engine::Canvas>()->SortingLayerName(),
                  "Role3");
    }
}

// The black home draws its characters large; their light effect keeps its own size there only.
TEST_F(CharacterCreationTest, OnTheBlackHomeTheLightEffectTakesItsOwnSizeAndTriggersTheMap) {
    for (EGameMap map : {EGameMap::家, EGameMap::纯黑家}) {
        MapMgr::nowMapId = map;
        auto& object = Make<ObjectCharacter>("物件", [](ObjectCharacter& o) {
            o.objectId = static_cast<EObjectId>(3213);
            Engine::SceneObject& light =
                o.GetSceneObject().GetWorld().CreateObject("光效", &o.GetTransform());
            // The scale starts at 3 so that a change shows: on the black home it comes down to 1,
            // at home it stays 3. The id is the same in both passes, so the map alone decides.
            light.GetTransform().SetLocalScale({3, 3, 3});
            // No map id is given here, so the one checked below was filled in by the creation from
            // the current map.
            o.GetSceneObject().AddComponent<SceneTriggerEvent>();
        });
        EXPECT_FLOAT_EQ(object.GetTransform().Find("光效")->LocalScale().x, map == EGameMap::纯黑家 ? 1 : 3);
        EXPECT_EQ(object.GetSceneObject().GetComponent<SceneTriggerEvent>()->mapId, map);
    }
}

TEST_F(CharacterCreationTest, ACarriedSoundLoopsFromTheFirstFrameAndEndsWithTheCharacter) {
    auto& object = Make<ObjectCharacter>("收音机", [](ObjectCharacter& o) {
        o.objectId = static_cast<EObjectId>(3102);
        o.bgmId = 5;
    });
    EXPECT_FALSE(object.bgmAudio) << "not before the first frame";
    engine->Step();
    ASSERT_TRUE(object.bgmAudio);
    EXPECT_TRUE(object.bgmAudio->Loop());
    EXPECT_TRUE(object.bgmAudio->IsPlaying());
    // This reference reads as empty once its object is destroyed. It is taken beforehand because
    // object.bgmAudio is a field of the character and must not be read after the character is
    // gone.
    Engine::Ref<Engine::SceneObject> sound = &object.bgmAudio->GetSceneObject();
    engine->GetWorld().Destroy(object.GetSceneObject());
    engine->Step();
    EXPECT_FALSE(sound) << "the sound went with it";
}

TEST_F(CharacterCreationTest, ObjectsOfOneWeatherHideAfterStartAndTheShopsAnnounceTheirPortraits) {
    struct Case {
        int32_t id;
        EMapWeather weather;
        bool generating;
        bool hidden;
    };
    // Id 3211 shows the pattern: hidden by day, kept when overcast, and kept by day too while a
    // map is being generated. Ids 2000 and 2004 are the shops; 2000 hides when overcast and still
    // announces its portrait.
    const Case cases[] = {
        {3211, EMapWeather::白天, false, true},  {3211, EMapWeather::阴天, false, false},
        {3217, EMapWeather::夜晚, false, true},  {3203, EMapWeather::阴天, false, true},
        {3209, EMapWeather::白天, false, false}, {2000, EMapWeather::阴天, false, true},
        {2000, EMapWeather::傍晚, false, false}, {3107, EMapWeather::白天, false, true},
        {3107, EMapWeather::阴天, false, false}, {3211, EMapWeather::白天, true, false},
        {2004, EMapWeather::阴天, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " in weather " << static_cast<int>(c.weather));
        MapMgr::weatherCur = c.weather;
        ZephConfig::generatingMap = c.generating;
        ObjectCharacter& object = MakeObject(c.id);
        EXPECT_TRUE(object.GetSceneObject().ActiveSelf()) << "hidden only after its start";
        // Cleared between creation and start, so a portrait heard below was announced during the
        // step. It also keeps out what earlier rows left, since 2000 comes up twice.
        portraits->names.clear();
        engine->Step();
        EXPECT_EQ(object.deactiveAfterStart, c.hidden);
        EXPECT_EQ(object.GetSceneObject().ActiveSelf(), !c.hidden);
        const bool shop = c.id == 2000 || c.id == 2004;
        EXPECT_EQ(Heard("CV_PORTRAIT_CREATE:" + std::to_string(c.id)), shop) << "hidden or not";
    }
}

TEST_F(CharacterCreationTest, OnOvercastDaysTheBookshopIsDirtyAndTheStallPacksAway) {
    MapMgr::weatherCur = EMapWeather::阴天;
    // The dirt starts switched off and the stall's table at full size, so the checks pass only if
    // the overcast weather changed both.
    auto& bookshop = Make<ObjectCharacter>("书店", [](ObjectCharacter& o) {
        o.objectId = static_cast<EObjectId>(2003);
        o.GetSceneObject().GetWorld().CreateObject("脏东西", &o.GetTransform()).SetActive(false);
    });
    auto& stall = Make<ObjectCharacter>("大排档", [](ObjectCharacter& o) {
        o.objectId = static_cast<EObjectId>(2002);
        o.GetSceneObject().GetWorld().CreateObject("桌子", &o.GetTransform());
    });
    engine->Step();
    EXPECT_TRUE(bookshop.GetTransform().Find("脏东西")->GetSceneObject().ActiveSelf());
    // The table is packed away by a scale of 0, not by being removed, so Find still returns it.
    // The stall announces its portrait all the same.
    EXPECT_FLOAT_EQ(stall.GetTransform().Find("桌子")->LocalScale().x, 0);
    EXPECT_TRUE(Heard("CV_PORTRAIT_CREATE:2002"));
}

TEST_F(CharacterCreationTest, ObjectPicturesTakeTheLayerAndOrderAndMarkersAreInvisible) {
    for (int32_t id : {2003, 3201, 3000}) {
        SCOPED_TRACE(id);
        auto& object = Make<ObjectCharacter>("物件", [id](ObjectCharacter& o) {
            o.objectId = static_cast<EObjectId>(id);
            o.defaultSortingLayer = "Role2";
            o.sortOrderOffset = 3;
            auto& picture = o.GetSceneObject().GetWorld().CreateObject("图", &o.GetTransform());
            auto& sprite = picture.AddComponent<Engine::SpriteRenderer>();
            sprite.sortingLayerName = "ForeGround";
            sprite.sortingOrder = 2;
        });
        // Depth enters into the order, so the position is set before the step that works it out. A
        // z of 0.5 counts as -50; with the picture's own 2 and the object's offset of 3 the order
        // is -45.
        object.GetTransform().SetPosition({0, 0, 0.5f});
        engine->Step();
        const auto* sprite =
            object.GetTransform().Find("图")->GetSceneObject().GetComponent<Engine::SpriteRenderer>();
        EXPECT_EQ(sprite->sortingOrder, 2 - 50 + 3);
        // All three ids get the same order. 3201 keeps its picture's own layer where the others
        // take Role2, and 3000 is the marker whose picture is switched off.
        EXPECT_EQ(sprite->sortingLayerName, id == 3201 ? "ForeGround" : "Role2");
        EXPECT_EQ(sprite->Enabled(), id != 3000);
    }
}

TEST_F(CharacterCreationTest, ACardOwnedIsHiddenAfterRegisteringItsEventExceptInTheMovieTest) {
    struct Case {
        const char* what;
        bool owned;
        ERunningMode mode;
        EMapWeather weather;
        bool hidden;
    };
    // The movie test shows a card that is already owned, but it does not lift the rule for
    // overcast days: the last row hides a card that is not even owned.
    const Case cases[] = {
        {"new", false, ERunningMode::正常运行, EMapWeather::白天, false},
        {"owned", true, ERunningMode::正常运行, EMapWeather::白天, true},
        {"owned, movie test", true, ERunningMode::测试演出, EMapWeather::白天, false},
        {"overcast", false, ERunningMode::正常运行, EMapWeather::阴天, true},
        {"overcast, movie test", false, ERunningMode::测试演出, EMapWeather::阴天, true},
    };
    MapMgr::nowMapId = EGameMap::主街道;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The saved cards outlast a row, so they are emptied first; card 1 from the third row
        // would otherwise still be owned in the fourth.
        Saves().systemSave->cardIdSet.Clear();
        // Card 1 is the one that character 3951 stands for, so owning it is what hides this
        // character.
        if (c.owned) Saves().AddCard(1);
        ZephConfig::runningMode = c.mode;
        MapMgr::weatherCur = c.weather;
        auto* card = Create<CardCharacter>(3951);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->sortingLayer, "Role0");
        EXPECT_EQ(card->GetSceneObject().ActiveSelf(), !c.hidden);
        const auto* trigger = card->GetSceneObject().GetComponent<SceneTriggerEvent>();
        ASSERT_NE(trigger, nullptr) << "registered hidden or not";
        EXPECT_EQ(trigger->characterId, 3951);
        EXPECT_EQ(trigger->mapId, EGameMap::主街道);
        // Switching the object on from outside is undone with no step in between, so a hidden card
        // does not show even for one frame.
        card->GetSceneObject().SetActive(true);
        EXPECT_EQ(card->GetSceneObject().ActiveSelf(), !c.hidden) << "a hidden card stays hidden";
        // Destroyed at once, so that the next row's card does not share the map with this one.
        engine->GetWorld().DestroyImmediate(card->GetSceneObject());
    }
}

TEST_F(CharacterCreationTest, TheGroundShadowIsTintedByTheTimeOfDayAndClearIndoors) {
    struct Case {
        EGameMap map;
        EMapWeather weather;
        float tint, alpha;
    };
    // Two rules combine: evening lowers the tint to 0.6 on either map, and being at home takes the
    // alpha to 0. At home in the evening both apply, which gives 0.6 and 0.
    const Case cases[] = {
        {EGameMap::主街道, EMapWeather::白天, 1, 0.8f}, {EGameMap::主街道, EMapWeather::傍晚, 0.6f, 0.5f},
        {EGameMap::主街道, EMapWeather::夜晚, 1, 0.5f}, {EGameMap::主街道, EMapWeather::阴天, 1, 0.8f},
        {EGameMap::家, EMapWeather::白天, 1, 0},        {EGameMap::家, EMapWeather::傍晚, 0.6f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.map) << "/" << static_cast<int>(c.weather));
        MapMgr::nowMapId = c.map;
        MapMgr::weatherCur = c.weather;
        auto& role = Make<Role>("角色", [](Role& r) {
            r.roleId = ERoleId::Oskarn;
            r.sortOrderOffset = 4;
            r.shadowPos = {0, 0.1f, 0};
        });
        ASSERT_TRUE(role.roleBottom);
        const RoleBottom& bottom = *role.roleBottom;
        ASSERT_TRUE(bottom.shadow45 && bottom.shadow90 && bottom.shadow180 && bottom.shadow0);
        // The four angles are set up alike by the creation, without a step. At depth 0 the role's
        // offset of 4 is the whole sorting order.
        for (const Engine::SpriteRenderer* shadow :
             {bottom.shadow45.Get(), bottom.shadow90.Get(), bottom.shadow180.Get(), bottom.shadow0.Get()}) {
            EXPECT_FLOAT_EQ(shadow->color.r, c.tint);
            EXPECT_FLOAT_EQ(shadow->color.a, c.alpha);
            EXPECT_EQ(shadow->sortingOrder, 4);
            EXPECT_FALSE(shadow->GetSceneObject().ActiveSelf()) << "no angle before the first posture";
        }
        // The weather's number is the index into the picture arrays, so they must be long enough
        // for each weather; at() throws when one is too short. The shadow for 0 takes its picture
        // from the array for 45.
        const auto weather = static_cast<size_t>(c.weather);
        EXPECT_EQ(bottom.shadow90->sprite, bottom.shadowArr90.at(weather));
        EXPECT_EQ(bottom.shadow0->sprite, bottom.shadowArr45.at(weather));
        EXPECT_TRUE(bottom.shadow90->sprite) << "the template has a picture for every weather";
        EXPECT_FLOAT_EQ(bottom.shadow90->GetTransform().LocalScale().x, 1.2f);
        EXPECT_FLOAT_EQ(bottom.bottomShadow->LocalPosition().y, 0.1f);
        engine->GetWorld().DestroyImmediate(role.GetSceneObject());
    }
    // A role without a shadow still gets its bottom, with just the shadow object switched off, so
    // roleBottom is not null for it.
    auto& shadowless = Make<Role>("角色", [](Role& r) {
        r.roleId = ERoleId::Oskarn;
        r.hasShadow = false;
    });
    ASSERT_TRUE(shadowless.roleBottom);
    EXPECT_FALSE(shadowless.roleBottom->bottomShadow->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace CharacterTest
