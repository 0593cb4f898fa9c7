// The scene camera of a started game: moves and their limits, following a character, what is in view,
// the full-screen effects and the weather grading.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Camera.h"
#include "engine/render/BloomFilter.h"
#include "engine/render/LensRainFilter.h"
#include "story/movies/operations/CameraOperation.h"
#include "world/camera/CameraEffectFilters.h"
#include "world/camera/CameraFixture.h"

namespace StoryTest {
namespace {

// The tests share the started game's camera from the fixture. Calls such as SetCameraPos and
// SetBind act at once, while running moves, following and the removal of filters and sounds need
// frames, so the tests Step before they check those.
class SceneCameraMgrTest : public CameraFixture {
protected:
    // The map has to be loaded before SetLimit, which takes the limits from it. The rig is put at
    // the origin unclamped, so the tests start from a known place.
    void LoadWideMap() {
        LoadMap({-20, 20}, 10);
        camera->SetCameraPos(0, 0, 0, false);
        camera->SetLimit();
    }
    // Sets just the effect and leaves the other fields at their defaults for a test to fill in.
    // The operation is shared because the camera keeps it in currentOperationList, where a test
    // can find the same pointer again.
    static std::shared_ptr<CameraOperation> Effect(ECameraEffect effect) {
        auto op = std::make_shared<CameraOperation>();
        op->cameraEffect = effect;
        return op;
    }
};

TEST_F(SceneCameraMgrTest, MovesStayInsideTheLimitsOfTheMap) {
    LoadWideMap();
    const CameraLimits limits = camera->limits;
    // Zero must lie strictly between the limits, or a rig held at a limit could not be told from
    // one that never left the origin.
    ASSERT_LT(limits.minX, 0);
    ASSERT_GT(limits.maxX, 0);
    // Starts a five second move so that the placement on the next line has something to end.
    camera->MoveBySpeed({1, 0, 0}, 5);
    camera->MoveByTarget({100, 1, 0});
    EXPECT_FLOAT_EQ(At().x, limits.maxX);
    EXPECT_EQ(At().y, 1) << "height is free";
    EXPECT_EQ(camera->moveType, MoveType::None) << "a placement ends the running move";

    camera->MoveByDistance({-500, 0, 0}, 0);
    EXPECT_FLOAT_EQ(At().x, limits.minX) << "without a time the move is at once";
    EXPECT_EQ(camera->moveType, MoveType::None);

    // The last argument decides whether the limits apply: with true, x = 100 is held at maxX, with
    // false it is taken as given.
    camera->SetCameraPos(100, 0, 0, true);
    EXPECT_FLOAT_EQ(At().x, limits.maxX);
    camera->SetCameraPos(100, 0, 0, false);
    EXPECT_EQ(At().x, 100);

    // So far back that the view is wider than the map: raised to the nearest depth that shows only the
    // map, and pinned to its middle.
    camera->MoveByTarget({5, 0, -1000});
    EXPECT_FLOAT_EQ(At().z, limits.minZ);
    EXPECT_FLOAT_EQ(At().x, 0);
}

TEST_F(SceneCameraMgrTest, TimedMovesEndByThemselves) {
    // Without a map the limits are open.
    camera->SetLimit();
    camera->SetCameraPos(0, 0, 0, false);
    camera->MoveByDistance({4, 0, 0}, 1);
    EXPECT_EQ(camera->moveType, MoveType::MoveDistance);
    // Four frames of 1/8 s are half of the one second move, so the rig must be under way but not
    // there yet.
    Step(4);
    EXPECT_GT(At().x, 0);
    EXPECT_LT(At().x, 4);
    // Nine frames make 1.125 s, past the end of the move, and the rig must stop at 4 without
    // overshooting. The move type is read one frame later.
    Step(5);
    EXPECT_FLOAT_EQ(At().x, 4);
    Step();
    EXPECT_EQ(camera->moveType, MoveType::None);

    // 8 units a second for 0.5 s: the test before each step lets a fifth frame of 1/8 s through.
    camera->MoveBySpeed({8, 0, 0}, 0.5f);
    // At 8 units a second a frame covers 1 unit, so the five frames that move carry the rig from 4
    // to 9 and the sixth ends the move.
    Step(6);
    EXPECT_FLOAT_EQ(At().x, 9);
    EXPECT_EQ(camera->moveType, MoveType::None);
    Step(2);
    EXPECT_FLOAT_EQ(At().x, 9);
}

// Arrive means stop here, not jump to the goal: the move by distance stays short of x = 8 as well.
TEST_F(SceneCameraMgrTest, ArriveStopsATimedMoveWhereItIs) {
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"by distance",
         [this] {
             camera->MoveByDistance({8, 0, 0}, 2);
         }},
        {"by speed",
         [this] {
             camera->MoveBySpeed({8, 0, 0}, 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->SetCameraPos(0, 0, 0, false);
        c.start();
        // A quarter of a second into a two second move, so the four frames after Arrive would
        // still carry the rig on if the move were running.
        Step(2);
        const float reached = At().x;
        ASSERT_GT(reached, 0);
        camera->Arrive();
        Step(4);
        EXPECT_EQ(At().x, reached);
    }
}

// LimitPosition only calculates. Its result must equal, component for component, where a limited
// SetCameraPos puts the rig, so callers may use either.
TEST_F(SceneCameraMgrTest, LimitPositionHoldsAPointAsThePlacementDoes) {
    LoadWideMap();
    const Engine::Vector3 points[] = {{100, 2, 0}, {-100, 0, -1000}, {1, -3, 50}};
    for (const Engine::Vector3& p : points) {
        // Parks the rig at a spot that is none of the points, so a LimitPosition that moved it
        // would show.
        camera->SetCameraPos(7, 7, 7, false);
        const Engine::Vector3 held = camera->LimitPosition(p);
        EXPECT_EQ(At(), (Engine::Vector3{7, 7, 7})) << "the rig stays";
        camera->SetCameraPos(p.x, p.y, p.z, true);
        EXPECT_EQ(held, At());
    }
}

TEST_F(SceneCameraMgrTest, TheRigsCamerasTakeTheConfiguredFieldOfView) {
    EXPECT_FALSE(camera->additionCamera) << "a rig without the outline's camera gets none";
    EXPECT_EQ(camera->rootCamera->GetTransform().Find("AdditionalCamera"), nullptr);

    Engine::World& world = engine->GetWorld();
    // The extra camera is added under the existing root by name before the second manager starts,
    // as OnCreated is where the rig's cameras are looked up.
    auto& addition = world.CreateObject("AdditionalCamera", &camera->rootCamera->GetTransform())
                         .AddComponent<Engine::Camera>();
    ZephConfig::cameraAngle = 45;
    SceneCameraMgr again;
    again.OnCreated();
    // The setting is static and outlives the test, so it goes back to 60 as soon as OnCreated has
    // read 45.
    ZephConfig::cameraAngle = 60;
    EXPECT_EQ(again.additionCamera.Get(), &addition);
    EXPECT_EQ(again.rootCamera.Get(), camera->rootCamera.Get()) << "the rig is found, not built again";
    const Engine::Camera* cameras[] = {again.rootCamera.Get(),
                                       again.roleCamera->GetSceneObject().GetComponent<Engine::Camera>(),
                                       again.additionCamera.Get()};
    for (const Engine::Camera* c : cameras) {
        ASSERT_TRUE(c);
        EXPECT_FLOAT_EQ(c->FieldOfView(), 45);
    }
}

TEST_F(SceneCameraMgrTest, CloseAllEffectDropsEveryFilterAndOperationButNotTheSounds) {
    auto eye = Effect(ECameraEffect::EyeEffect);
    // The eye effect runs an animation that closes the effect and logs it at the end, which gives
    // CloseAllEffect something unfinished to stop.
    eye->fadeType = EFadeType::淡出;
    for (const auto& op : {Effect(ECameraEffect::Blue_bloom), Effect(ECameraEffect::Blue_bloom),
                           Effect(ECameraEffect::Tv_chromatical), eye})
        camera->OpenEffect(op);
    Step();
    const Engine::Ref<Engine::Component> bloom = camera->OpenFilter(ECameraEffect::Blue_bloom);
    // Holds the source itself, so the check after closing does not depend on the manager's field.
    const Engine::Ref<Engine::AudioSource> sound = camera->chromiticalSound;
    ASSERT_TRUE(bloom && sound);
    ASSERT_TRUE(camera->OpenFilter(ECameraEffect::EyeEffect)) << "still opening";

    camera->CloseAllEffect();
    EXPECT_TRUE(camera->currentOperationList.empty());
    for (const ECameraEffect e :
         {ECameraEffect::Blue_bloom, ECameraEffect::Tv_chromatical, ECameraEffect::EyeEffect})
        EXPECT_EQ(camera->OpenFilter(e), nullptr) << NameOf(e);
    // Filters leave OpenFilter at once but their components go with a later frame. Thirty frames
    // also give a surviving eye animation time to reach its end and log the closing.
    Step(30);
    EXPECT_FALSE(bloom);
    EXPECT_EQ(Count("关闭相机特效：EyeEffect"), 0) << "the eye's animation stopped with its filter";
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->IsPlaying());

    camera->OpenEffect(Effect(ECameraEffect::Blue_bloom));
    EXPECT_TRUE(camera->OpenFilter(ECameraEffect::Blue_bloom)) << "an effect opens again afterwards";
}

TEST_F(SceneCameraMgrTest, FollowingStaysInsideTheLimits) {
    LoadWideMap();
    const CameraLimits limits = camera->limits;
    // The character stands at x = 100, beyond the limits, so following it exactly would take the
    // rig off the map.
    Character& walker = Place(7, {100, 0, 10});
    camera->SetBind(7, true);
    EXPECT_EQ(camera->following.Get(), &walker);
    EXPECT_EQ(camera->moveType, MoveType::Bind);
    EXPECT_FLOAT_EQ(At().x, limits.maxX) << "jumps to the character, within the limits";
    Step(3);
    EXPECT_FLOAT_EQ(At().x, limits.maxX);

    // A rig found outside the limits returns to the nearer one in one frame.
    camera->SetCameraPos(-100, 0, 0, false);
    Step();
    EXPECT_FLOAT_EQ(At().x, limits.minX);

    // With the character back inside the limits the rig eases towards it, so after one frame it is
    // between minX and 0.
    walker.GetTransform().SetPosition({0, 0, 10});
    Step();
    EXPECT_GT(At().x, limits.minX);
    EXPECT_LT(At().x, 0) << "each frame covers its share of the gap";

    camera->SetUnBind();
    // The character is still at 0, so a rig that kept following would move on in these two frames.
    const float held = At().x;
    Step(2);
    EXPECT_EQ(At().x, held);
    EXPECT_EQ(camera->following.Get(), nullptr);
}

TEST_F(SceneCameraMgrTest, FollowingACharacterNotOnTheMapLogsAndLetsGo) {
    LoadWideMap();
    camera->SetBind(999, true);
    EXPECT_EQ(Count("相机跟随的角色不在地图上：999"), 1);
    // A failed lookup still enters the Bind state. The next frame finds nobody to follow and
    // resets it.
    EXPECT_EQ(camera->moveType, MoveType::Bind);
    Step();
    EXPECT_EQ(camera->moveType, MoveType::None);

    Character& leaving = Place(8, {3, 0, 10});
    camera->SetBind(8, false);
    engine->GetWorld().Destroy(leaving.GetSceneObject());
    // The frames let the destruction take effect and the follow notice that its character is gone.
    Step(2);
    EXPECT_EQ(camera->moveType, MoveType::None) << "a destroyed character is let go";
}

TEST_F(SceneCameraMgrTest, OnlyPointsInFrontAndInsideTheViewAreInView) {
    camera->SetCameraPos(0, 0, 0, false);
    EXPECT_TRUE(camera->IsInView({0, 0, 5}));
    // A point straight behind projects to the middle of the view, so the depth has to be tested
    // besides x and y.
    EXPECT_FALSE(camera->IsInView({0, 0, -5})) << "behind the camera, though its projection falls inside";
    EXPECT_FALSE(camera->IsInView({1000, 0, 5}));
}

TEST_F(SceneCameraMgrTest, AnEffectOpenedTwiceKeepsOneFilterAndBothOperations) {
    auto rain = Effect(ECameraEffect::Atmosphere_rain);
    rain->rainIntensity = 0.7f;
    camera->OpenEffect(rain);
    camera->OpenEffect(Effect(ECameraEffect::Blue_bloom));
    camera->OpenEffect(Effect(ECameraEffect::Blue_bloom));
    EXPECT_EQ(Count("开启相机特效：Blue_bloom"), 2);
    ASSERT_EQ(camera->currentOperationList.size(), 3u);
    // The cast gives null for any other filter type, and the intensity must have come over from
    // the operation.
    const auto* drawnRain =
        dynamic_cast<Engine::LensRainFilter*>(camera->OpenFilter(ECameraEffect::Atmosphere_rain));
    ASSERT_TRUE(drawnRain);
    EXPECT_EQ(drawnRain->intensity, 0.7f);
    const auto blooms = [&] {
        return camera->roleCamera->GetSceneObject().GetComponents<Engine::BloomFilter>().size();
    };
    EXPECT_EQ(blooms(), 1u);

    // The first close takes out both bloom operations as well as their one filter, which leaves
    // the rain alone in the list. The second finds nothing and logs nothing.
    camera->CloseEffect(ECameraEffect::Blue_bloom);
    camera->CloseEffect(ECameraEffect::Blue_bloom);
    EXPECT_EQ(Count("关闭相机特效：Blue_bloom"), 1) << "closing a closed effect does nothing";
    EXPECT_EQ(camera->OpenFilter(ECameraEffect::Blue_bloom), nullptr);
    ASSERT_EQ(camera->currentOperationList.size(), 1u);
    EXPECT_EQ(camera->currentOperationList[0], rain);
    Step();
    EXPECT_EQ(blooms(), 0u);
    EXPECT_TRUE(camera->OpenFilter(ECameraEffect::Atmosphere_rain));
}

TEST_F(SceneCameraMgrTest, EachTelevisionEffectKeepsOneLoopingSoundUntilItCloses) {
    struct Case {
        ECameraEffect effect;
        // A pointer to member lets one loop body check either sound field of the manager.
        Engine::Ref<Engine::AudioSource> SceneCameraMgr::*field;
        const char* clip;
    };
    const Case cases[] = {
        {ECameraEffect::Tv_chromatical, &SceneCameraMgr::chromiticalSound, "tick"},
        {ECameraEffect::Noise_TV, &SceneCameraMgr::noiseSound, "static"},
    };
    const auto sounds = [] {
        return Engine::Runtime::Get().GetWorld().FindObjectsOfType<Engine::AudioSource>().size();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Counted anew for each effect, because the world may hold sources that are not the
        // camera's.
        const size_t before = sounds();
        camera->OpenEffect(Effect(c.effect));
        camera->OpenEffect(Effect(c.effect));
        Step();
        // A copy of the reference, since CloseEffect clears the field and the test still has to
        // see the source fall silent and then disappear with the next frame.
        const Engine::Ref<Engine::AudioSource> sound = camera->*c.field;
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sound->IsPlaying());
        EXPECT_TRUE(sound->Loop());
        EXPECT_EQ(sound->Clip()->Name(), c.clip);
        EXPECT_EQ(sounds(), before + 1) << "opened twice, one sound";

        camera->CloseEffect(c.effect);
        EXPECT_FALSE(sound->IsPlaying()) << "silent at once";
        EXPECT_FALSE(camera->*c.field);
        Step();
        EXPECT_FALSE(sound) << "its object is gone";
        EXPECT_EQ(sounds(), before);
    }
}

TEST_F(SceneCameraMgrTest, TheWeatherGradingFollowsTheSeductiveFlag) {
    MapMgr::weatherCur = EMapWeather::阴天;
    camera->UpdateWeather();
    EXPECT_EQ(camera->grading, (CameraGrading{1.05f, 1, 1.1f}));
    // On, off and on again shows that UpdateWeather reads the flag from the save data anew and
    // that a blue moon once set does not stick.
    for (const bool seductive : {true, false, true}) {
        proxy->saveData->seductiveCamera = seductive;
        camera->UpdateWeather();
        EXPECT_EQ(camera->grading.blueMoon, seductive);
    }
    // The weather is static, so it is set back to day for the tests that run after this one.
    MapMgr::weatherCur = EMapWeather::白天;
}

}  // namespace
}  // namespace StoryTest
