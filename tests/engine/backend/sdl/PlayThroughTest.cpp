// Whole runs in a window with scripted keys: the keys come through SDL's own event queue on their frames,
// and the play-through script's pictures show our sample pictures where the game puts them.

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "SdlFixture.h"
#include "engine/input/KeyScript.h"
#include "engine/time/Time.h"

namespace {

using Engine::KeyCode;

TEST(ScriptedKeys, EveryKeyArrivesThroughTheWindowEventsOnItsFrame) {
    SdlTest::SdlRuntime sdl;
    ASSERT_TRUE(sdl.Ready());
    std::vector<KeyCode> keys;
    std::string text;
    for (int n = 1; n < static_cast<int>(KeyCode::Mouse0); ++n) {
        const auto key = Engine::KeyCodeFromNumber(n);
        if (!key) continue;
        keys.push_back(*key);
        text += std::to_string(keys.size() + 1) + " press " + std::string(Engine::KeyCodeName(*key)) + "\n";
    }
    auto script = Engine::KeyScript::Parse(text);
    ASSERT_TRUE(script) << script.error();
    sdl.platform->Play(std::move(*script));

    sdl.Step();
    const Engine::Input& input = sdl.runtime->GetInput();
    EXPECT_FALSE(input.GetKeyDown(keys.front()));
    for (size_t i = 0; i < keys.size(); ++i) {
        sdl.Step();
        const std::string name(Engine::KeyCodeName(keys[i]));
        EXPECT_TRUE(input.GetKeyDown(keys[i])) << name << " on frame " << sdl.platform->FrameNumber();
        if (i > 0) {
            EXPECT_TRUE(input.GetKeyUp(keys[i - 1])) << Engine::KeyCodeName(keys[i - 1]);
        }
    }
}

TEST(ScriptedShots, EachIsSavedOnItsFrameAndThoseNeverShownAreNamed) {
    SdlTest::SdlRuntime sdl;
    ASSERT_TRUE(sdl.Ready());
    sdl.platform->ShootAt(2, sdl.folder / "two.png");
    sdl.platform->ShootAt(9, sdl.folder / "nine.png");
    sdl.platform->ShootAt(2, sdl.folder / "missing/two.png");
    sdl.Step(3);
    EXPECT_TRUE(std::filesystem::is_regular_file(sdl.folder / "two.png"));
    EXPECT_FALSE(std::filesystem::exists(sdl.folder / "nine.png"));
    const Engine::Status shots = sdl.platform->Screenshots();
    ASSERT_FALSE(shots);
    EXPECT_NE(shots.error().find(sdl.folder / "nine.png: frame 9 was not shown"), std::string::npos)
        << shots.error();
    EXPECT_NE(shots.error().find(sdl.folder / "missing/two.png: "), std::string::npos) << shots.error();
    // The shot of frame 2 that was saved is not among them.
    EXPECT_EQ(shots.error().find(sdl.folder / "two.png"), std::string::npos) << shots.error();
}

// Frame numbers of a scripted run mean the same in a window as headless: the same frame times, and loads
// that finish on the frame after they were asked for.
TEST(SteppedFrames, AWindowRunsOnTheGivenFrameTime) {
    Engine::TempFolder folder;
    SdlTest::UseDiskAudio(folder);
    Engine::SdlOptions options;
    options.steppedFrameTime = 0.25f;
    auto made = Engine::SdlPlatform::Create(options);
    ASSERT_TRUE(made) << made.error();
    EXPECT_TRUE(made.value()->FramesWaitForIo());
    Engine::Runtime runtime(std::move(made.value()), EngineTest::Quiet());
    for (int i = 0; i < 4; ++i) runtime.RunFrame();
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(Engine::Time::RealtimeSinceStartup(), 1.0);
}

struct Picture {
    explicit Picture(const std::string& path) : surface(IMG_Load(path.c_str())) {
        if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ABGR8888, 0));
        EXPECT_TRUE(surface) << path << ": " << IMG_GetError();
    }
    int Width() const { return surface ? surface->w : 0; }
    int Height() const { return surface ? surface->h : 0; }
    // At a point given as fractions of the width and height, from the top left.
    SDL_Color At(float u, float v) const {
        const int x = static_cast<int>(u * static_cast<float>(Width()));
        const int y = static_cast<int>(v * static_cast<float>(Height()));
        const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface;
};

// Pixel searches compare millions of pixels: a plain test, the assertion only for reporting.
bool Close(SDL_Color shown, SDL_Color drawn) {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 6; };
    return close(shown.r, drawn.r) && close(shown.g, drawn.g) && close(shown.b, drawn.b);
}

::testing::AssertionResult Near(SDL_Color shown, SDL_Color drawn) {
    if (Close(shown, drawn)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "shown " << int(shown.r) << "," << int(shown.g) << "," << int(shown.b)
           << " where the picture has " << int(drawn.r) << "," << int(drawn.g) << "," << int(drawn.b);
}

// How the scene camera shows the world in a weather: a character's lighting look multiplies its colours
// (the map's own picture keeps them), then the grading brightens them and stretches the contrast about
// the middle grey. The UI drawn over the world keeps its colours.
struct Look {
    std::array<float, 3> lighting{1, 1, 1};
    float brightness = 1, contrast = 1.1f;
    Look Ground() const { return {{1, 1, 1}, brightness, contrast}; }
};
constexpr Look kDay{};
// Day one's street in the rain, and the home at dusk, with their characters' lighting pictures.
constexpr Look kRainyStreet{{210 / 255.0f, 214 / 255.0f, 220 / 255.0f}, 1.05f, 1.1f};
constexpr Look kHomeAtDusk{{196 / 255.0f, 150 / 255.0f, 132 / 255.0f}, 1.0f, 1.05f};

SDL_Color Graded(SDL_Color drawn, const Look& look = kDay) {
    const auto grade = [&](uint8_t v, float lighting) {
        const float lit = static_cast<float>(v) / 255.0f * lighting * look.brightness;
        const float c = (lit - 0.5f) * look.contrast + 0.5f;
        return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    return {grade(drawn.r, look.lighting[0]), grade(drawn.g, look.lighting[1]),
            grade(drawn.b, look.lighting[2]), drawn.a};
}

// Whether the world's picture, as the camera shows it, has a pixel of the colour anywhere.
::testing::AssertionResult Holds(const Picture& picture, SDL_Color shown, const Look& look = kDay) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (Close(
                    shown,
                    Graded(picture.At((static_cast<float>(x) + 0.5f) / static_cast<float>(picture.Width()),
                                      (static_cast<float>(y) + 0.5f) / static_cast<float>(picture.Height())),
                           look)))
                return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shown " << int(shown.r) << "," << int(shown.g) << ","
                                         << int(shown.b) << ", a colour the picture does not have";
}

int RunScript(const std::string& command, std::string& output) {
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The pixels of one colour on a screenshot, as the box round them; empty when none has it.
struct Box {
    int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
    bool Found() const { return right >= 0; }
};

// Within the part from (left, top) up to (right, bottom); the whole screenshot by default.
Box Find(const Picture& shot, SDL_Color colour, int left = 0, int top = 0, int right = INT32_MAX,
         int bottom = INT32_MAX) {
    Box box;
    for (int y = std::max(0, top); y < std::min(bottom, shot.Height()); ++y)
        for (int x = std::max(0, left); x < std::min(right, shot.Width()); ++x) {
            const auto* p =
                static_cast<const uint8_t*>(shot.surface->pixels) + y * shot.surface->pitch + x * 4;
            if (!Close({p[0], p[1], p[2], 255}, colour)) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                   std::max(box.bottom, y)};
        }
    return box;
}

// The shoes' dark colour, graded, is common in the world: they are looked for under the body only.
Box ShoesUnder(const Picture& shot, const Box& body, SDL_Color shoes) {
    if (!body.Found()) return {};
    const int across = body.right - body.left;
    return Find(shot, shoes, body.left - across, body.top, body.right + across);
}

// A figure found on a screenshot by one colour of its picture: shown whole between the window's sides, and
// narrow enough to be one figure rather than a patch of the map.
void ExpectOneFigureInside(const Picture& shot, const Box& figure, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_TRUE(figure.Found()) << "the figure is shown";
    EXPECT_GT(figure.left, 0);
    EXPECT_LT(figure.right, shot.Width() - 1);
    EXPECT_LT(figure.right - figure.left, shot.Width() / 20) << "one figure, not a patch of the map";
}

// The player's figure on a map's screenshot, found by the colours of its picture: its hair at the top, its
// body and its shoes at the feet. A map's picture fills the 54 units the camera sees of its height; the
// figure is 6.4 units tall at the map's scale, with its feet `feet` units above the camera's height.
void ExpectFigureFramed(const Picture& shot, const Picture& figure, const Picture& map, float scale,
                        float feet, const std::string& where, const Look& look = kDay) {
    SCOPED_TRACE(where);
    const float height = static_cast<float>(shot.Height()), unit = height / 54.0f;
    const Box hair = Find(shot, Graded(figure.At(0.5f, 0.02f), look)),
              body = Find(shot, Graded(figure.At(0.5f, 0.47f), look));
    ASSERT_TRUE(hair.Found() && body.Found()) << "the player is on screen";
    const Box shoes = ShoesUnder(shot, body, Graded(figure.At(0.3f, 0.98f), look));
    ASSERT_TRUE(shoes.Found()) << "the player's shoes are on screen";
    EXPECT_LT(hair.top, body.top);
    EXPECT_LT(body.bottom, shoes.top);
    EXPECT_GT(hair.top, 0) << "the head is inside the picture";
    EXPECT_GT(std::min(hair.left, body.left), 0);
    EXPECT_LT(std::max(hair.right, body.right), shot.Width() - 1);
    EXPECT_NEAR(static_cast<float>(shoes.bottom + 1), height / 2 - feet * unit, 0.005f * height)
        << "the feet";
    EXPECT_NEAR(static_cast<float>(shoes.bottom + 1 - hair.top), 6.4f * scale * unit, 0.01f * height)
        << "the figure's height";
    // What the player stands on is the map's own ground, just below the shoes.
    const float below = static_cast<float>(shoes.bottom) + 0.01f * height;
    EXPECT_TRUE(
        Holds(map,
              shot.At(static_cast<float>(shoes.left + shoes.right) / 2 / static_cast<float>(shot.Width()),
                      below / height),
              look.Ground()))
        << "under the feet";
}

// The pixels of a colour inside the part of a screenshot from (left, top) up to (right, bottom).
int Count(const Picture& shot, SDL_Color colour, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = std::max(0, top); y < std::min(bottom, shot.Height()); ++y)
        for (int x = std::max(0, left); x < std::min(right, shot.Width()); ++x) {
            const auto* p =
                static_cast<const uint8_t*>(shot.surface->pixels) + y * shot.surface->pitch + x * 4;
            if (Close({p[0], p[1], p[2], 255}, colour)) ++count;
        }
    return count;
}

// The longest row of pixels of one colour inside the part of a screenshot from `top` down to `bottom`.
int WidestRun(const Picture& shot, SDL_Color colour, int top, int bottom) {
    int widest = 0;
    for (int y = std::max(0, top); y < std::min(bottom, shot.Height()); ++y)
        for (int x = 0, run = 0; x < shot.Width(); ++x) {
            const auto* p =
                static_cast<const uint8_t*>(shot.surface->pixels) + y * shot.surface->pitch + x * 4;
            run = Close({p[0], p[1], p[2], 255}, colour) ? run + 1 : 0;
            widest = std::max(widest, run);
        }
    return widest;
}

// An interaction icon on a screenshot, found by the colour of its picture's middle, which no map picture
// has (a focused marker pulses: any of its frames may be showing): it is shown, and whole inside the window,
// with its name printed just above it: white letters in the icons' dark blue outline. The icons stand in
// the world, graded with it; their names are the UI's.
void ExpectIconInside(const Picture& shot, const std::vector<Picture>& frames, const std::string& where) {
    SCOPED_TRACE(where);
    Box box;
    for (const Picture& frame : frames)
        if (!box.Found()) box = Find(shot, Graded(frame.At(0.5f, 0.5f)));
    ASSERT_TRUE(box.Found()) << "the icon is shown";
    EXPECT_GT(box.left, 0);
    EXPECT_GT(box.top, 0);
    EXPECT_LT(box.right, shot.Width() - 1);
    EXPECT_LT(box.bottom, shot.Height() - 1);
    EXPECT_LT(box.right - box.left, shot.Width() / 10) << "one icon, not a patch of the map";

    const int middle = (box.left + box.right) / 2, across = shot.Width() * 8 / 100,
              up = shot.Height() * 8 / 100;
    EXPECT_GE(box.top - up, 0) << "room for the name inside the picture";
    const auto above = [&](SDL_Color colour) {
        return Count(shot, colour, middle - across, box.top - up, middle + across, box.top);
    };
    EXPECT_GE(above({255, 255, 255, 255}), 100) << "the name's letters";
    EXPECT_GE(above({7, 36, 80, 255}), 10) << "the name's outline";
}

// The names of the shots scripts/playthrough.shots lists, in its order.
std::vector<std::string> RecordedShots(const std::string& source) {
    std::ifstream list(source + "/scripts/playthrough.shots");
    std::vector<std::string> names;
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line.front() != '#') names.push_back(line.substr(line.find(':') + 1));
    return names;
}

// A text on the plain ground of its box, the box looked for between the fractions `from` and `to` of the
// screenshot's height: letters are on it, and none of the letters in the box's rows runs past its sides (a
// margin on either side is searched; further out other texts may stand).
void ExpectTextInItsBox(const Picture& shot, SDL_Color ground, SDL_Color letters, float from, float to,
                        const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_TRUE(shot.surface);
    const int top = static_cast<int>(from * static_cast<float>(shot.Height())),
              bottom = static_cast<int>(to * static_cast<float>(shot.Height())), margin = shot.Width() / 40;
    const Box box = Find(shot, ground, 0, top, shot.Width(), bottom);
    ASSERT_TRUE(box.Found()) << "the box";
    EXPECT_GE(Count(shot, letters, box.left, box.top, box.right, box.bottom), shot.Height() / 20)
        << "the text's letters";
    const Box text = Find(shot, letters, box.left - margin, box.top, box.right + margin + 1, box.bottom + 1);
    ASSERT_TRUE(text.Found());
    EXPECT_GE(text.left, box.left) << "the text starts in the box";
    EXPECT_LE(text.right, box.right) << "the text ends in the box";
}

// The size "当前屏幕分辨率：" names in the game's log, "" when it logs none.
std::string LoggedResolution(const std::string& output) {
    const std::string key = "当前屏幕分辨率：";
    const size_t at = output.find(key);
    if (at == std::string::npos) return "";
    const size_t from = at + key.size();
    return output.substr(from, output.find_first_of("\r\n", from) - from);
}

// The script plays the built game's whole story from a fresh folder and keeps a picture of each map and
// screen it meets. The first shows the first logo whole on the white ground of the logo panel, which sizes
// its 512 × 256 logo by the screen height over 1080; the second the title's background stretched over the
// screen; the third the opening's first line in the dialogue box over the opening's picture; then the street
// and the home, each with the player standing whole on its ground, and no bars across the picture; on the
// street the guide of talking to people, the keeper's bubbles and the card duel from its invitation to its
// end; and the shots of the recorded rest, through day two, the game over, the tree's load and day three to
// the ending, each checked by a few pixels.
TEST(PlayThrough, TheScriptsPicturesShowTheSamplePictures) {
    const char* source = std::getenv("ZEPH_SOURCE_DIR");
    const char* game = std::getenv("ZEPH_GAME");
    ASSERT_TRUE(source && game) << "ZEPH_SOURCE_DIR and ZEPH_GAME name the sources and the binary under test";
    Engine::TempFolder out;
    std::string output;
    const int status = RunScript("ZEPH_GAME='" + std::string(game) + "' '" + source +
                                     "/scripts/playthrough.sh' '" + out.Path().string() + "'",
                                 output);
    ASSERT_EQ(status, 0) << output;
    for (const char* shot :
         {"logo",       "title",        "opening",     "guide",  "street",      "bubble-a",
          "bubble-b",   "bubble-c",     "window-icon", "topic",  "street-line", "duel-invite",
          "duel-board", "duel-won",     "stairs-icon", "home",   "door-icon",   "note",
          "next-day",   "home-day-two", "walk-a",      "walk-b", "walk-c",      "walk-d",
          "run-a",      "run-b",        "run-c",       "run-d",  "right-end-a", "right-end-b",
          "left-end-a", "left-end-b",   "idle"})
        EXPECT_TRUE(std::filesystem::is_regular_file(out / (std::string(shot) + ".png"))) << shot;
    // And those of the recorded rest of the story.
    const std::vector<std::string> recorded = RecordedShots(source);
    EXPECT_FALSE(recorded.empty());
    for (const std::string& shot : recorded)
        EXPECT_TRUE(std::filesystem::is_regular_file(out / (shot + ".png"))) << shot;

    const std::string texture = std::string(source) + "/content/AB/Templates/UI/texture/";
    const Picture logo(out / "logo.png"), logoPicture(texture + "logo_1.png"), ground(texture + "白底.png");
    const Picture title(out / "title.png"), titlePicture(texture + "标题背景.png");
    ASSERT_TRUE(logo.surface && logoPicture.surface && ground.surface && title.surface &&
                titlePicture.surface);
    EXPECT_EQ(LoggedResolution(output), std::to_string(logo.Width()) + "x" + std::to_string(logo.Height()))
        << "the window's size is the one the start-up logs";

    const float scale = static_cast<float>(logo.Height()) / 1080.0f;
    const float logoWidth = 512 * scale / static_cast<float>(logo.Width());
    const float logoHeight = 256 * scale / static_cast<float>(logo.Height());
    // Flat parts of the picture: the ring's inside, the long light bar, the dark middle bar.
    for (const auto& [u, v] : {std::pair{0.15f, 0.5f}, {0.55f, 0.35f}, {0.6f, 0.5f}})
        EXPECT_TRUE(Near(logo.At(0.5f + (u - 0.5f) * logoWidth, 0.5f + (v - 0.5f) * logoHeight),
                         logoPicture.At(u, v)))
            << "logo point " << u << "," << v;
    for (const auto& [u, v] : {std::pair{0.05f, 0.05f}, {0.95f, 0.9f}})
        EXPECT_TRUE(Near(logo.At(u, v), ground.At(0.5f, 0.5f))) << "ground point " << u << "," << v;

    // The sky and the street on the left, away from the menu.
    EXPECT_EQ(title.Width(), logo.Width());
    EXPECT_EQ(title.Height(), logo.Height());
    for (const auto& [u, v] : {std::pair{0.05f, 0.05f}, {0.3f, 0.1f}, {0.1f, 0.95f}})
        EXPECT_TRUE(Near(title.At(u, v), titlePicture.At(u, v))) << "title point " << u << "," << v;

    // The box's plain middle, right of the typed text, over the opening's picture, which fills the screen
    // above it with its pixels kept sharp.
    const Picture opening(out / "opening.png"), box(texture + "对话框.png");
    const Picture bookshop(std::string(source) + "/content/AB/Texture/UICustom/书店雨夜.png");
    ASSERT_TRUE(opening.surface && box.surface && bookshop.surface);
    EXPECT_TRUE(Near(opening.At(0.75f, 0.88f), box.At(0.5f, 0.5f)));
    for (const auto& [u, v] : {std::pair{0.02f, 0.02f}, {0.5f, 0.5f}, {0.85f, 0.35f}, {0.98f, 0.1f}})
        EXPECT_TRUE(Near(opening.At(u, v), bookshop.At(u, v))) << "opening point " << u << "," << v;

    const std::string maps = std::string(source) + "/content/AB/Texture/Maps/";
    const Picture player(std::string(source) + "/content/AB/Templates/Characters/Role/Brannoc.png");
    const Picture street(out / "street.png"), streetPicture(maps + "主街道.png");
    const Picture home(out / "home.png"), homePicture(maps + "家.png");
    ASSERT_TRUE(player.surface && street.surface && streetPicture.surface && home.surface &&
                homePicture.surface);
    // The sky at the top and the near pavement at the bottom: the street fills the window's height.
    for (const auto& [u, v] : {std::pair{0.5f, 0.001f}, {0.5f, 0.999f}, {0.02f, 0.5f}, {0.98f, 0.5f}})
        EXPECT_TRUE(Holds(streetPicture, street.At(u, v))) << "street point " << u << "," << v;
    ExpectFigureFramed(street, player, streetPicture, 1.2f, 0.1f, "on the street", kRainyStreet);
    const Box onStreet = Find(street, Graded(player.At(0.5f, 0.47f), kRainyStreet));
    EXPECT_NEAR(static_cast<float>(onStreet.left + onStreet.right) / 2,
                static_cast<float>(street.Width()) / 2, 0.05f * static_cast<float>(street.Width()))
        << "the camera follows the player";
    ExpectFigureFramed(home, player, homePicture, 1.5f, 0.1f, "at home", kHomeAtDusk);

    const std::string icons = std::string(source) + "/content/AB/Templates/UI/Interactive/";
    for (const auto& [shot, icon] :
         {std::pair{"window-icon", "物件_主线"}, {"stairs-icon", "物件"}, {"door-icon", "门牌_选中"}}) {
        const Picture shown(out / (std::string(shot) + ".png"));
        std::vector<Picture> frames;
        frames.emplace_back(icons + icon + ".png");
        for (int k = 1; std::filesystem::is_regular_file(icons + icon + "_" + std::to_string(k) + ".png");
             ++k)
            frames.emplace_back(icons + icon + "_" + std::to_string(k) + ".png");
        ASSERT_TRUE(shown.surface && frames.front().surface) << shot;
        ExpectIconInside(shown, frames, shot);
    }

    // The guide of talking to people shows its page's picture four times over in the middle of its card,
    // from a sixth of the screen's height down.
    const Picture guide(out / "guide.png"),
        page(std::string(source) + "/content/AB/Texture/引导/交互NPC提示.png");
    ASSERT_TRUE(guide.surface && page.surface);
    // The green shop front and a wall between windows.
    for (const auto& [u, v] : {std::pair{0.73f, 0.55f}, {0.1f, 0.55f}})
        EXPECT_TRUE(Near(guide.At(0.25f + u * 0.5f, 1.0f / 6 + v * 0.5f), page.At(u, v)))
            << "guide point " << u << "," << v;
    // Each of the keeper's three lines on a bubble's paper, which is wider than anything of that colour in
    // the street above the pavement.
    const Picture paper(std::string(source) + "/content/AB/Animation/UI/BubbleDialog/frame_20.png");
    ASSERT_TRUE(paper.surface);
    const SDL_Color white = Graded(paper.At(0.5f, 0.5f), kRainyStreet.Ground());
    for (const char* name : {"bubble-a", "bubble-b", "bubble-c"}) {
        const Picture bubble(out / (std::string(name) + ".png"));
        ASSERT_TRUE(bubble.surface) << name;
        EXPECT_GT(WidestRun(bubble, white, 0, bubble.Height() * 45 / 100), bubble.Width() / 8) << name;
    }
    EXPECT_LT(WidestRun(street, white, 0, street.Height() * 45 / 100), street.Width() / 20) << "no bubble";

    // The shopkeeper's invitation to the duel in the dialogue box; the duel's board over the whole screen,
    // its frame and felt where the cards and people leave it bare, with the marker on its track in the
    // middle.
    const Picture invite(out / "duel-invite.png"), board(out / "duel-board.png");
    const std::string cards = std::string(source) + "/content/AB/Templates/UI/CardGame/";
    const Picture boardPicture(cards + "board.png"), marker(cards + "marker.png");
    ASSERT_TRUE(invite.surface && board.surface && boardPicture.surface && marker.surface);
    EXPECT_TRUE(Near(invite.At(0.75f, 0.88f), box.At(0.5f, 0.5f)));
    for (const auto& [u, v] :
         {std::pair{0.01f, 0.5f}, {0.5f, 0.02f}, {0.85f, 0.5f}, {0.3f, 0.3f}, {0.6f, 0.9f}})
        EXPECT_TRUE(Near(board.At(u, v), boardPicture.At(u, v))) << "board point " << u << "," << v;
    const Box onTrack = Find(board, marker.At(0.5f, 0.5f));
    ASSERT_TRUE(onTrack.Found()) << "the marker is shown";
    EXPECT_NEAR((onTrack.left + onTrack.right) / 2, board.Width() / 2, board.Width() / 50);
    // Won: the board still stands round the victory banner until the prize is shown.
    const Picture won(out / "duel-won.png");
    ASSERT_TRUE(won.surface);
    for (const auto& [u, v] : {std::pair{0.01f, 0.5f}, {0.5f, 0.02f}})
        EXPECT_TRUE(Near(won.At(u, v), boardPicture.At(u, v))) << "won board point " << u << "," << v;

    // The next morning at home. Walking and running, the feet are apart by another width from shot to
    // shot: the limbs swing. Pushing against either end of the room she stays where she is, at the edge of
    // the picture, where the camera stops too; then she stands idle.
    const SDL_Color body = Graded(player.At(0.5f, 0.47f)), shoes = Graded(player.At(0.3f, 0.98f));
    const auto shot = [&](const char* name) { return Picture(out / (std::string(name) + ".png")); };
    const auto strides = [&](std::initializer_list<const char*> names) {
        std::set<int> widths;
        for (const char* name : names) {
            const Picture picture = shot(name);
            const Box feet = ShoesUnder(picture, Find(picture, body), shoes);
            if (feet.Found()) widths.insert(feet.right - feet.left);
        }
        return widths.size();
    };
    EXPECT_GE(strides({"walk-a", "walk-b", "walk-c", "walk-d"}), 2u) << "a walk cycle";
    EXPECT_GE(strides({"run-a", "run-b", "run-c", "run-d"}), 2u) << "a run cycle";
    for (const auto& [a, b, right] :
         {std::tuple{"right-end-a", "right-end-b", true}, {"left-end-a", "left-end-b", false}}) {
        SCOPED_TRACE(a);
        const Picture first = shot(a), second = shot(b);
        ASSERT_TRUE(first.surface && second.surface);
        const Box was = Find(first, body), is = Find(second, body);
        ASSERT_TRUE(was.Found() && is.Found()) << "she is on screen";
        EXPECT_NEAR(was.left, is.left, 2) << "she stays at the end";
        EXPECT_NEAR(was.right, is.right, 2);
        EXPECT_EQ(right ? is.right : is.left, right ? second.Width() - 1 : 0) << "at the picture's edge";
    }
    ExpectFigureFramed(shot("idle"), player, homePicture, 1.5f, 0.1f, "standing idle at home");

    // The rest of the story, its shots recorded by name. She stands framed in day two's park, where she is
    // drawn smaller and farther up the picture, and on day three's street, before and after the reload.
    const Picture parkPicture(maps + "公园.png");
    ASSERT_TRUE(parkPicture.surface);
    for (const auto& [name, map, scale, feet] : {std::tuple{"park", &parkPicture, 0.72f, 2.5f},
                                                 {"street-three", &streetPicture, 1.2f, 0.1f},
                                                 {"street-three-again", &streetPicture, 1.2f, 0.1f}})
        ExpectFigureFramed(shot(name), player, *map, scale, feet, name);
    // The uncle whole on the park's path by the trees.
    const Picture park = shot("park"),
                  uncle(std::string(source) + "/content/AB/Templates/Characters/Role/大排档老板.png");
    ASSERT_TRUE(uncle.surface);
    ExpectOneFigureInside(park, Find(park, Graded(uncle.At(0.5f, 0.47f))), "the uncle in the park");
    // Day two's sunny street fills the window, and she walks on it whole (mid-stride, so her feet are not
    // measured).
    const Picture streetTwo = shot("street-two");
    ASSERT_TRUE(streetTwo.surface);
    for (const auto& [u, v] : {std::pair{0.5f, 0.001f}, {0.5f, 0.999f}, {0.02f, 0.5f}, {0.98f, 0.5f}})
        EXPECT_TRUE(Holds(streetPicture, streetTwo.At(u, v))) << "day two's street point " << u << "," << v;
    ExpectOneFigureInside(streetTwo, Find(streetTwo, Graded(player.At(0.5f, 0.47f))), "on day two's street");
    // The loaded node: its movie opens the reasoning at once, its paper over the park, whose grass shows
    // dimmed at the sides.
    const Picture node = shot("node");
    ASSERT_TRUE(node.surface);
    EXPECT_TRUE(Near(node.At(0.3f, 0.5f), {245, 240, 227, 255})) << "the reasoning's paper";
    for (const float u : {0.02f, 0.98f}) {
        const SDL_Color grass = node.At(u, 0.5f);
        EXPECT_TRUE(grass.g > grass.r && grass.g > grass.b) << "the park at " << u;
    }
    // Loaded from the tree and the reasoning given up again, she speaks her line where she stood at the
    // uncle: both stand whole over the box, side by side.
    const Picture again = shot("line-english");
    const int overTheBox = again.Height() * 7 / 10;
    const Box her = Find(again, Graded(player.At(0.5f, 0.47f)), 0, 0, INT32_MAX, overTheBox),
              him = Find(again, Graded(uncle.At(0.5f, 0.47f)), 0, 0, INT32_MAX, overTheBox);
    ExpectOneFigureInside(again, her, "she after the load");
    ExpectOneFigureInside(again, him, "the uncle after the load");
    EXPECT_TRUE(her.left > him.right || him.left > her.right) << "she does not cover him";

    // Texts stay inside their boxes: the reasoning's question on its paper, the topic panel's answer that
    // is not focused in Chinese and, after the title's settings switched the language, in English, and a
    // line of dialogue typed out in its box.
    constexpr SDL_Color kLetters{7, 36, 80, 255}, kLineLetters{0, 5, 25, 255};
    for (const auto& [name, ground, letters, from, to] :
         {std::tuple{"reasoning", SDL_Color{245, 240, 227, 255}, kLetters, 0.0f, 1.0f},
          {"topic-chinese", SDL_Color{231, 226, 215, 255}, kLetters, 0.5f, 0.7f},
          {"topic-english", SDL_Color{231, 226, 215, 255}, kLetters, 0.5f, 0.7f},
          {"line-chinese", SDL_Color{250, 246, 236, 255}, kLineLetters, 0.7f, 1.0f}})
        ExpectTextInItsBox(shot(name), ground, letters, from, to, name);
    // The load question's paper over the tree, its letters on it.
    const Picture question = shot("load-question");
    const Box questionPaper = Find(question, {250, 246, 236, 255}, 0, question.Height() * 2 / 10,
                                   question.Width(), question.Height() * 6 / 10);
    ASSERT_TRUE(questionPaper.Found()) << "the question is shown";
    EXPECT_GE(Count(question, kLetters, questionPaper.left, questionPaper.top, questionPaper.right,
                    questionPaper.bottom),
              question.Height() / 20)
        << "the question's letters";
    // The subtitle's white letters along the bottom of the street, inside the window.
    const Picture subtitle = shot("subtitle");
    const Box subtitleText = Find(subtitle, {255, 255, 255, 255}, 0, subtitle.Height() * 9 / 10);
    ASSERT_TRUE(subtitleText.Found()) << "the subtitle is shown";
    EXPECT_GT(subtitleText.left, 0);
    EXPECT_LT(subtitleText.right, subtitle.Width() - 1);
    EXPECT_LT(subtitleText.bottom, subtitle.Height() - 1);
    // The reasoning's white close button at its top right shows only once it may be given up.
    const auto closeButton = [&](const char* name) {
        const Picture panel = shot(name);
        return Count(panel, {255, 255, 255, 255}, panel.Width() * 83 / 100, panel.Height() * 12 / 100,
                     panel.Width() * 89 / 100, panel.Height() * 19 / 100);
    };
    EXPECT_EQ(closeButton("reasoning"), 0) << "no close button while it is asked";
    EXPECT_GE(closeButton("no-answer"), 200) << "the close button to give it up";

    // Whole pictures fill the screen with their pixels kept sharp: the good ending's illustration, and the
    // title at the game over's end and again after the ending.
    const Picture ending(std::string(source) + "/content/AB/Texture/插画/CG05_1.png");
    ASSERT_TRUE(ending.surface);
    for (const auto& [name, picture] :
         {std::pair{"ending", &ending}, {"title-again", &titlePicture}, {"ending-title", &titlePicture}}) {
        const Picture shown = shot(name);
        ASSERT_TRUE(shown.surface) << name;
        // Away from the title's menu on the right.
        for (const auto& [u, v] : {std::pair{0.05f, 0.05f}, {0.3f, 0.1f}, {0.1f, 0.95f}})
            EXPECT_TRUE(Near(shown.At(u, v), picture->At(u, v))) << name << " point " << u << "," << v;
    }

    // The game over: black, its red title and the grey prompt under it, each whole and in the middle.
    const Picture over = shot("game-over");
    ASSERT_TRUE(over.surface);
    for (const auto& [u, v] : {std::pair{0.05f, 0.05f}, {0.95f, 0.05f}, {0.05f, 0.95f}, {0.5f, 0.9f}})
        EXPECT_TRUE(Near(over.At(u, v), {0, 0, 0, 255})) << "game over point " << u << "," << v;
    // The saving notice may be sliding in at the bottom right: the prompt is looked for under the title.
    const Box overTitle = Find(over, {217, 51, 51, 255});
    ASSERT_TRUE(overTitle.Found()) << "the game over's title";
    const Box overPrompt =
        Find(over, {204, 204, 204, 255}, over.Width() / 4, overTitle.bottom + 1, over.Width() * 3 / 4);
    ASSERT_TRUE(overPrompt.Found()) << "the prompt under it";
    for (const Box& text : {overTitle, overPrompt})
        EXPECT_NEAR(text.left + text.right, over.Width(), over.Width() / 50) << "in the middle";

    // The settings page with the focus on the language row, and its language list, which stands whole in
    // the window with every name inside it.
    const Picture settings = shot("settings"), languages = shot("languages");
    ASSERT_TRUE(settings.surface && languages.surface);
    constexpr SDL_Color kFocused{2, 158, 244, 255};
    EXPECT_GE(Count(settings, kFocused, settings.Width() / 2, settings.Height() * 38 / 100, settings.Width(),
                    settings.Height() * 46 / 100),
              100)
        << "the language row is focused";
    const Box list =
        Find(languages, {237, 242, 255, 255}, languages.Width() / 2, languages.Height() * 4 / 10);
    ASSERT_TRUE(list.Found()) << "the language list";
    EXPECT_LT(list.right, languages.Width() - 1);
    EXPECT_LT(list.bottom, languages.Height() - 1);
    EXPECT_GE(Count(languages, kLetters, list.left, list.top, list.right, list.bottom),
              languages.Height() / 2)
        << "the names";
    EXPECT_EQ(Count(languages, kLetters, list.right + 1, list.top, list.right + languages.Width() / 40,
                    list.bottom),
              0)
        << "no name runs out of the list";

    // The tree on its dark ground, showing nodes and day boxes (where each stands is the tree's own window
    // test's).
    const Picture tree = shot("tree");
    ASSERT_TRUE(tree.surface);
    EXPECT_TRUE(Near(tree.At(0.02f, 0.02f), {18, 31, 56, 255}));
    EXPECT_TRUE(Find(tree, {219, 227, 240, 255}).Found()) << "a node";
    EXPECT_TRUE(Find(tree, {41, 84, 140, 255}).Found()) << "a day";
}

}  // namespace
