// The sample's main street drawn in a window as a new game reaches it, played with the keys a player
// would press: on the rainy morning of day one the player stands on her ground shadow with a passer-by,
// the shop's cat, a bird on a street lamp and the juice-shop keeper about her, and rain falls over the
// road; once she has looked at the broken window the rain stops at dusk, the road is still and the street
// shows its evening picture through the evening grading. Each figure is found where the camera puts it,
// by the pixels that go when it is hidden, in its own colours. The frames are saved beside the test's
// temporary files.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/KeyScript.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "story/GameFacade.h"
#include "story/maps/Map.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"
#include "world/camera/CameraGrading.h"
#include "world/characters/RoleCharacter.h"

namespace {

using namespace Zeph;

struct Rgb {
    int r, g, b;
    int Luma() const { return (r * 3 + g * 6 + b) / 10; }
};

// A rectangle of window pixels, from the bottom left.
struct Area {
    int left, bottom, right, top;
};

constexpr int32_t kPlayer = 1;
constexpr int32_t kCat = 11;
constexpr int32_t kKeeper = 41;
constexpr int32_t kBird = 1101;
constexpr int32_t kAuntie = 1007;

class StreetWindowTest : public EngineTest::SampleWindowTest {
protected:
    // Keys as a player presses them, from the next frame on: "down D", "up D" and so on, each `after`
    // frames after the one before.
    void Keys(std::initializer_list<std::pair<int, const char*>> steps) {
        std::string script;
        uint64_t frame = platform->FrameNumber();
        for (const auto& [after, step] : steps) script += std::to_string(frame += after) + " " + step + "\n";
        auto keys = Engine::KeyScript::Parse(script);
        ASSERT_TRUE(keys) << keys.error();
        platform->Play(std::move(*keys));
    }

    // The player may walk again on the street in that weather, with no movie running: the story's lines
    // are read on, a Return every third of a second, until then.
    bool ReadOnUntilSheWalksIn(EMapWeather weather) {
        for (int i = 0; i < 60 * 60; ++i) {
            const EventMgr* events = GameFacade::GetEventMgr();
            const MapMgr* maps = GameFacade::GetMapMgr();
            const RoleCharacter* player = maps ? maps->nowPlayer.Get() : nullptr;
            if (events && !events->IsRun() && player && player->allowControl &&
                MapMgr::nowMapId == EGameMap::主街道 && MapMgr::weatherCur == weather)
                return true;
            if (i % 20 == 0) Keys({{1, "press Return"}});
            runtime->RunFrame();
        }
        return false;
    }

    // A new game from the title, as a player starts one.
    bool NewGame() {
        Zeph::CreateBootObjects(runtime->GetWorld());
        for (int i = 0;
             i < 60 * 15 && !(UIService::sInstance && UIService::sInstance->IsOpened(UIName::UIMain)); ++i)
            runtime->RunFrame();
        if (!UIService::sInstance || !UIService::sInstance->IsOpened(UIName::UIMain)) return false;
        Frames(60);
        Keys({{1, "press Return"}});
        Frames(2);
        return true;
    }

    // The juice-shop keeper's guide page opens over day one's start; Return held closes it.
    bool CloseTheKeepersGuide() {
        const auto open = [] { return UIService::sInstance && UIService::sInstance->IsPopOpened(UIName::UIGuide); };
        for (int i = 0; i < 600 && !open(); ++i) runtime->RunFrame();
        if (!open()) return false;
        Frames(60);
        Keys({{1, "down Return"}});
        for (int i = 0; i < 600 && open(); ++i) runtime->RunFrame();
        Keys({{1, "up Return"}});
        Frames(2);
        return !open();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->RunFrame();
    }

    std::vector<uint8_t> Frame() const { return platform->LastFrame(); }
    int Width() const { return platform->LastFrameSize().width; }
    int Height() const { return platform->LastFrameSize().height; }
    Rgb At(const std::vector<uint8_t>& frame, int x, int y) const {
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)) * 4;
        return {frame[at], frame[at + 1], frame[at + 2]};
    }

    // The window pixels of a world point.
    static Engine::Vector3 OnScreen(Engine::Vector3 world) {
        return Engine::Camera::Main()->WorldToScreenPoint(world);
    }

    // The pixels round a character's feet: `across` units either side, from `below` to `up` units above
    // them (negative: under them), at its scale.
    Area Around(const Character& c, float across, float below, float up) const {
        const Engine::Vector3 feet = c.GetTransform().Position();
        const float scale = c.GetTransform().LocalScale().y;
        const Engine::Vector3 low = OnScreen(feet + Engine::Vector3{-across * scale, below * scale, 0});
        const Engine::Vector3 high = OnScreen(feet + Engine::Vector3{across * scale, up * scale, 0});
        return {std::max(0, static_cast<int>(low.x)), std::max(0, static_cast<int>(low.y)),
                std::min(Width(), static_cast<int>(high.x)), std::min(Height(), static_cast<int>(high.y))};
    }

    // Pixels of the area that passes the test, over one frame or two.
    int Count(const Area& a, const std::function<bool(Rgb)>& test, const std::vector<uint8_t>& frame) const {
        int n = 0;
        for (int y = a.bottom; y < a.top; ++y)
            for (int x = a.left; x < a.right; ++x) n += test(At(frame, x, y));
        return n;
    }
    int Count(const Area& a, const std::function<bool(Rgb, Rgb)>& test, const std::vector<uint8_t>& shown,
              const std::vector<uint8_t>& hidden) const {
        int n = 0;
        for (int y = a.bottom; y < a.top; ++y)
            for (int x = a.left; x < a.right; ++x) n += test(At(shown, x, y), At(hidden, x, y));
        return n;
    }

    // The frames drawn with the character and without it while the stepped clock stands still: whatever
    // else differs between them moves on some other clock.
    std::pair<std::vector<uint8_t>, std::vector<uint8_t>> WithAndWithout(Character& c) {
        const float scale = Engine::Time::TimeScale();
        Engine::Time::SetTimeScale(0);
        runtime->RunFrame();
        std::vector<uint8_t> shown = Frame();
        c.GetSceneObject().SetActive(false);
        runtime->RunFrame();
        std::vector<uint8_t> hidden = Frame();
        c.GetSceneObject().SetActive(true);
        Engine::Time::SetTimeScale(scale);
        runtime->RunFrame();
        return {std::move(shown), std::move(hidden)};
    }

    // What the window shows of a pixel of the street's picture (5 to a unit, its top row at y 27, its left
    // edge at x 0), at the pixel's middle.
    Rgb Shown(const std::vector<uint8_t>& frame, int px, int py) const {
        const Engine::Vector3 at = OnScreen({(static_cast<float>(px) + 0.5f) / 5,
                                             27 - (static_cast<float>(py) + 0.5f) / 5, ZephConfig::mapZ});
        return At(frame, static_cast<int>(at.x), static_cast<int>(at.y));
    }

    // The road between the kerb and the near pavement, the whole width: nobody stands there.
    Area Road() const {
        const Engine::Vector3 kerb = OnScreen({0, -2.5f, ZephConfig::mapZ});
        const Engine::Vector3 near = OnScreen({0, -18, ZephConfig::mapZ});
        return {0, static_cast<int>(near.y), Width(), static_cast<int>(kerb.y)};
    }
};

// A pixel of a picture of the sample, read as it lies in the file (top row first).
Rgb PictureAt(const std::string& path, int x, int y) {
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        ADD_FAILURE() << path << ": " << IMG_GetError();
        return {};
    }
    std::unique_ptr<SDL_Surface, Free> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

// A colour through the grading: brightness, then saturation about its luma, then contrast about the middle.
Rgb Graded(Rgb c, const CameraGrading& g) {
    float v[3] = {c.r / 255.0f * g.brightness, c.g / 255.0f * g.brightness, c.b / 255.0f * g.brightness};
    const float luma = 0.299f * v[0] + 0.587f * v[1] + 0.114f * v[2];
    int out[3];
    for (int i = 0; i < 3; ++i) {
        const float s = luma + (v[i] - luma) * g.saturation;
        out[i] = static_cast<int>(std::lround(std::clamp((s - 0.5f) * g.contrast + 0.5f, 0.0f, 1.0f) * 255));
    }
    return {out[0], out[1], out[2]};
}

bool Differs(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
}

// A streak of rain over the dark road: light, grey with a little blue (the puddles are bluer, the road's
// markings brighter).
bool Streak(Rgb c) {
    return c.Luma() > 115 && c.Luma() < 195 && c.g >= c.r && c.b >= c.r && c.b - c.r < 40;
}

struct Figure {
    int32_t id;
    const char* what;
    float across, up;                 // the figure's size round its feet, in units before its scale
    std::function<bool(Rgb)> colour;  // its own colour, under any weather's look
    int least;                        // pixels of that colour it shows at the least
};

TEST_F(StreetWindowTest, ANewGameReachesTheRainyStreetWithItsFiguresAndThenItsEvening) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(NewGame()) << "the title opens";
    ASSERT_TRUE(ReadOnUntilSheWalksIn(EMapWeather::阴天)) << "day one begins on the street in the rain";
    ASSERT_TRUE(CloseTheKeepersGuide()) << "the guide page that opens as she first may walk";
    Frames(60);
    ASSERT_EQ(MapMgr::weatherCur, EMapWeather::阴天);
    MapMgr* maps = GameFacade::GetMapMgr();
    ASSERT_TRUE(maps && maps->nowMapTrans);
    EngineTest::KeepFrame(*platform, "street-rain.png");
    const std::vector<uint8_t> rain = Frame();

    // Each figure: the pixels that go with it, and among them its own colours.
    const Figure figures[] = {
        {kPlayer, "the player", 1.6f, 6.4f, [](Rgb c) { return c.b > c.r + 30 && c.b > c.g + 20; }, 300},
        {kAuntie, "the passer-by", 1.6f, 6.4f, [](Rgb c) { return c.r > c.g + 40 && c.b > c.g + 10; }, 200},
        {kCat, "the cat", 1.8f, 2.4f, [](Rgb c) { return c.r > c.g + 40 && c.g > c.b + 40; }, 100},
        {kBird, "the bird", 0.8f, 1.0f,
         [](Rgb c) { return c.b > c.r + 50 || (c.r > 180 && c.g > 150 && c.b < 110); }, 10},
        {kKeeper, "the juice-shop keeper", 1.6f, 6.4f, [](Rgb c) { return c.Luma() > 180; }, 200},
    };
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.what);
        RoleCharacter* role = maps->FoundRole(f.id);
        ASSERT_NE(role, nullptr);
        const Area area = Around(*role, f.across, 0, f.up);
        ASSERT_GT(area.right - area.left, 0) << "on screen";
        ASSERT_GT(area.top - area.bottom, 0);
        const auto [shown, hidden] = WithAndWithout(*role);
        const auto own = [&](Rgb with, Rgb gone) { return Differs(with, gone) && f.colour(with); };
        EXPECT_GE(Count(area, own, shown, hidden), f.least)
            << "drawn where the camera puts it, in its colours";
        // Beside the figure, on both sides, the street is the same with or without it.
        const int width = area.right - area.left;
        const Area right{area.right + width, area.bottom, std::min(Width(), area.right + 2 * width),
                         area.top};
        const Area left{std::max(0, area.left - 2 * width), area.bottom, std::max(0, area.left - width),
                        area.top};
        for (const Area& beside : {left, right})
            EXPECT_EQ(Count(beside, Differs, shown, hidden), 0)
                << "only there, beside x " << beside.left << " to " << beside.right;
    }

    // The player's ground shadow darkens the pavement round her feet, below the shoes.
    RoleCharacter* player = maps->FoundRole(kPlayer);
    ASSERT_NE(player, nullptr);
    const auto [withHer, alone] = WithAndWithout(*player);
    const Area underFeet = Around(*player, 1.2f, -0.35f, -0.05f);
    EXPECT_GE(
        Count(
            underFeet, [](Rgb with, Rgb gone) { return with.Luma() + 12 < gone.Luma(); }, withHer, alone),
        150)
        << "a shadow under her feet";

    // Rain over the road: light streaks that move from frame to frame.
    const Area road = Road();
    const int streaks = Count(road, Streak, rain);
    Frames(3);
    EXPECT_GE(Count(road, Differs, rain, Frame()), 1000) << "falling";
    Engine::Transform* shower = maps->nowMapTrans->Find("雨");
    ASSERT_NE(shower, nullptr);
    EXPECT_TRUE(shower->GetSceneObject().ActiveInHierarchy());

    // She walks right to the bookshop's broken window, looks at it and answers who was in the shop (the
    // cat, the second topic): the rain stops as evening comes. The road is still, and the street shows its
    // evening picture through the evening's grading.
    Keys({{1, "down D"}, {50, "up D"}, {5, "press W"}, {67, "press S"}, {4, "press S"}, {6, "press Return"}});
    Frames(140);
    ASSERT_TRUE(ReadOnUntilSheWalksIn(EMapWeather::傍晚)) << "the story brings the evening";
    Frames(600);  // the camera has caught up with her walk
    EngineTest::KeepFrame(*platform, "street-evening.png");
    const std::vector<uint8_t> evening = Frame();
    EXPECT_FALSE(shower->GetSceneObject().ActiveInHierarchy());
    EXPECT_GE(streaks - Count(road, Streak, evening), 2000) << "the streaks were rain";
    Frames(3);
    EXPECT_LT(Count(road, Differs, evening, Frame()), 50) << "nothing falls";

    // The evening's grading over the evening picture's own colours, at known places: the glowing sky over a
    // low shop, a house's wall between its windows, above everyone's heads, and the road; the last two are
    // colours the grading visibly changes.
    const char* source = std::getenv("ZEPH_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string pictures = std::string(source) + "/content/AB/Texture/Maps/";
    const CameraGrading dusk = CameraGrading::For(EMapWeather::傍晚, EGameMap::主街道, false);
    struct Place {
        int x, y;
        const char* what;
        bool showsTheGrading;
    };
    for (const Place& place : {Place{500, 40, "the sky", false}, Place{345, 44, "a wall", true},
                               Place{345, 170, "the road", true}}) {
        SCOPED_TRACE(place.what);
        const Rgb painted = PictureAt(pictures + "主街道_傍晚.png", place.x, place.y),
                  graded = Graded(painted, dusk);
        const Rgb shown = Shown(evening, place.x, place.y);
        if (place.showsTheGrading) {
            ASSERT_GE(std::abs(graded.r - painted.r) + std::abs(graded.g - painted.g) +
                          std::abs(graded.b - painted.b),
                      5)
                << "a place the grading changes";
        }
        EXPECT_NEAR(shown.r, graded.r, 2);
        EXPECT_NEAR(shown.g, graded.g, 2);
        EXPECT_NEAR(shown.b, graded.b, 2);
    }
    // The sky is the evening's, not the day's: warmer than blue.
    const Rgb sky = Shown(evening, 500, 40), daySky = PictureAt(pictures + "主街道.png", 500, 40);
    EXPECT_GT(sky.r, sky.b) << "an evening sky";
    EXPECT_GT(daySky.b, daySky.r) << "where the day's is blue";
}

}  // namespace
