// The sample's home drawn in a window with the game's own layers: the role standing there casts its
// projected shadow onto the floor below its feet and nowhere else, and the lamp, focused, is outlined. Each
// effect is found by the pixels that change when it is off. The frames are saved beside the test's
// temporary files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/saves/SaveData.h"
#include "data/saves/SceneProxy.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/tasks/TrackMgr.h"
#include "support/SampleWindow.h"
#include "world/SceneCameraMgr.h"
#include "world/characters/Character.h"
#include "world/effects/OutlinePostEffect.h"
#include "world/effects/RoleShadowEffect.h"

namespace {

using namespace Zeph;

// Window pixels from (left, bottom) up to (right, top), counted from the bottom left.
struct Rect {
    int left, bottom, right, top;
    bool Holds(int x, int y) const { return x >= left && x < right && y >= bottom && y < top; }
};

constexpr int32_t kLamp = 3213;
constexpr float kRoomMiddle = 40;

class SamplePostEffectsWindowTest : public EngineTest::SampleWindowTest {
protected:
    ~SamplePostEffectsWindowTest() override {
        Engine::Time::SetTimeScale(1);
        MapMgr::nowMapId = MapMgr::lastMapId = EGameMap::None;
    }

    // The started game at home, with Maelis in the middle of the room on the line the map gives its roles.
    Character* AtHome() {
        if (!BootPastLogo()) return nullptr;
        World().CreateObject("GameFacade").AddComponent<GameFacade>();
        Frames(1);
        TrackMgr* tracker = GameFacade::GetTrackMgr();
        MapMgr* maps = GameFacade::GetMapMgr();
        if (!tracker || !tracker->sceneProxy || !maps) return nullptr;
        tracker->sceneProxy->SetSaveData(std::make_shared<SaveData>(EDay::第一天));
        maps->ChangeMap(EGameMap::家, false, {});
        for (int i = 0; i < 120 && !MapMgr::MapIsValid; ++i) Frames(1);
        auto create = std::make_shared<CharacterOperation>();
        create->eCharacterOperation = ECharacterOperation::创建角色;
        create->characterId = 2;
        Character* role = create->Create();
        if (!role) return nullptr;
        Frames(5);
        // The rig keeps the height and distance the map gave it.
        Engine::Transform& place = role->GetTransform();
        place.SetPosition({kRoomMiddle, place.Position().y, place.Position().z});
        Engine::Transform& rig = *GameFacade::GetCameraMgr()->rootCamTrans;
        rig.SetPosition({kRoomMiddle, rig.Position().y, rig.Position().z});
        Frames(3);
        // Still frames: only what a test switches changes from one to the next.
        Engine::Time::SetTimeScale(0);
        Frames(1);
        return role;
    }
    Engine::World& World() { return runtime->GetWorld(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->RunFrame();
    }
    std::vector<uint8_t> Shot(const std::string& name) const {
        const auto saved = std::filesystem::path(::testing::TempDir()) / (name + ".png");
        EXPECT_TRUE(platform->SaveLastFrame(saved).ok()) << saved;
        return platform->LastFrame();
    }

    int Width() const { return platform->LastFrameSize().width; }
    int Height() const { return platform->LastFrameSize().height; }
    // Brightness of a pixel, 0 to 255.
    int Luma(const std::vector<uint8_t>& frame, int x, int y) const {
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)) * 4;
        return (frame[at] * 3 + frame[at + 1] * 6 + frame[at + 2]) / 10;
    }
    // The window pixels between two world points, kept inside the window.
    Rect Between(Engine::Vector3 low, Engine::Vector3 high) const {
        const Engine::Vector3 a = Engine::Camera::Main()->WorldToScreenPoint(low);
        const Engine::Vector3 b = Engine::Camera::Main()->WorldToScreenPoint(high);
        return {std::clamp(static_cast<int>(a.x), 0, Width()), std::clamp(static_cast<int>(a.y), 0, Height()),
                std::clamp(static_cast<int>(b.x), 0, Width()),
                std::clamp(static_cast<int>(b.y), 0, Height())};
    }
    // Pixels inside (or outside) the rectangle whose brightness with the effect and without it passes.
    int Count(const Rect& r, bool inside, const std::function<bool(int, int)>& test,
              const std::vector<uint8_t>& with, const std::vector<uint8_t>& without) const {
        int n = 0;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if (r.Holds(x, y) == inside) n += test(Luma(with, x, y), Luma(without, x, y));
        return n;
    }
};

TEST_F(SamplePostEffectsWindowTest, TheRoleAtHomeCastsItsShadowOnTheFloorBelowItsFeetAndNowhereElse) {
    ASSERT_TRUE(runtime);
    Character* role = AtHome();
    ASSERT_NE(role, nullptr);
    const auto effects = World().FindObjectsOfType<RoleShadowEffect>();
    ASSERT_EQ(effects.size(), 1u) << "the home map carries the projected shadow";
    ASSERT_TRUE(effects.front()->shadowCanvas);
    const std::vector<uint8_t> with = Shot("home-role-shadow");
    effects.front()->shadowCanvas->SetEnabled(false);
    Frames(1);
    const std::vector<uint8_t> without = Shot("home-no-role-shadow");
    role->GetSceneObject().SetActive(false);
    Frames(1);
    const std::vector<uint8_t> empty = Shot("home-no-role");

    const Engine::Vector3 feet = role->GetTransform().Position();
    const float s = role->GetTransform().LocalScale().y;
    const auto darkened = [](int shown, int plain) { return shown < plain * 0.85 - 3; };
    const auto changed = [](int shown, int plain) { return std::abs(shown - plain) > 6; };
    // Below the feet, as far down as the role is tall, leaning either way.
    const Rect floor =
        Between(feet + Engine::Vector3{-4 * s, -7 * s, 0}, feet + Engine::Vector3{4 * s, 0, 0});
    EXPECT_GT(Count(floor, true, darkened, with, without), 200) << "the floor under the role is darker";
    const Rect around =
        Between(feet + Engine::Vector3{-4 * s, -7 * s, 0}, feet + Engine::Vector3{4 * s, 7 * s, 0});
    EXPECT_EQ(Count(around, false, changed, with, without), 0) << "nothing away from the role changes";
    // The shadow is drawn at half the window's resolution, so it may touch the role's edge; inside, where
    // the role covers two pixels every way, nothing is shaded. The small shadow at its feet lies on the
    // floor and is shaded with it.
    const Rect figure =
        Between(feet + Engine::Vector3{-4 * s, 0.6f * s, 0}, feet + Engine::Vector3{4 * s, 7 * s, 0});
    const auto onRole = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < Width() && y < Height() &&
               changed(Luma(without, x, y), Luma(empty, x, y));
    };
    int inside = 0, shaded = 0;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            if (figure.Holds(x, y) && onRole(x, y) && onRole(x - 2, y) && onRole(x + 2, y) &&
                onRole(x, y - 2) && onRole(x, y + 2)) {
                ++inside;
                shaded += changed(Luma(with, x, y), Luma(without, x, y));
            }
    EXPECT_GT(inside, 2000) << "the role stands in the picture";
    EXPECT_EQ(shaded, 0) << "the role itself is not shaded";
}

TEST_F(SamplePostEffectsWindowTest, AFocusedLampIsOutlinedAndLosesItWhenTheFocusGoes) {
    ASSERT_TRUE(runtime);
    ASSERT_NE(AtHome(), nullptr);
    SceneTriggerEvent* lamp = nullptr;
    for (SceneTriggerEvent* trigger : World().FindObjectsOfType<SceneTriggerEvent>())
        if (trigger->characterId == kLamp) lamp = trigger;
    ASSERT_NE(lamp, nullptr);
    const auto pictures = lamp->GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>();
    ASSERT_FALSE(pictures.empty());
    const Engine::SpriteRenderer& picture = *pictures.front();
    const Engine::Vector3 centre = picture.GetTransform().Position();
    const Engine::Vector2 half = picture.WorldSize() * 0.5f;

    // The effect as the game scene's camera carries it.
    auto& outline =
        GameFacade::GetCameraMgr()->rootCamera->GetSceneObject().AddComponent<OutlinePostEffect>();
    outline.shader = "Zeph/Outline";
    outline.outlineShader = "Zeph/Silhouette";
    Frames(2);
    const std::vector<uint8_t> plain = Shot("home-lamp");
    lamp->HightLightLayer();
    Frames(2);
    const std::vector<uint8_t> focused = Shot("home-lamp-outlined");
    lamp->RecoverLayer();
    Frames(2);
    const std::vector<uint8_t> recovered = platform->LastFrame();

    const auto brighter = [](int shown, int before) { return shown > before + 20; };
    const auto changed = [](int shown, int before) { return std::abs(shown - before) > 6; };
    const float margin = 1.5f;  // the blurred band reaches this far out
    const Rect ring = Between(centre - Engine::Vector3{half.x + margin, half.y + margin, 0},
                              centre + Engine::Vector3{half.x + margin, half.y + margin, 0});
    EXPECT_GT(Count(ring, true, brighter, focused, plain), 100) << "a light band along the lamp's edge";
    EXPECT_EQ(Count(ring, false, changed, focused, plain), 0) << "nothing away from the lamp";
    EXPECT_EQ(Count(ring, true, changed, recovered, plain), 0) << "no outline once the focus goes";
}

}  // namespace
