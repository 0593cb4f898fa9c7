// Whole runs in a window with scripted keys: the keys come through SDL's own event queue on their frames,
// and the play-through script's pictures show our sample pictures where the game puts them.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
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

::testing::AssertionResult Near(SDL_Color shown, SDL_Color drawn) {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 6; };
    if (close(shown.r, drawn.r) && close(shown.g, drawn.g) && close(shown.b, drawn.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "shown " << int(shown.r) << "," << int(shown.g) << "," << int(shown.b)
           << " where the picture has " << int(drawn.r) << "," << int(drawn.g) << "," << int(drawn.b);
}

// Whether the picture has a pixel of the colour anywhere.
::testing::AssertionResult Holds(const Picture& picture, SDL_Color shown) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (Near(shown, picture.At((static_cast<float>(x) + 0.5f) / static_cast<float>(picture.Width()),
                                       (static_cast<float>(y) + 0.5f) / static_cast<float>(picture.Height()))))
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

// The script plays the built game from a fresh folder: its first picture shows the first logo whole on the
// white ground of the logo panel, which sizes its 512 × 256 logo by the screen height over 1080; the second
// the title's background stretched over the screen, before Return starts a new game; the third the
// opening's first line in the dialogue box; the fourth the street the opening leads to.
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

    const std::string texture = std::string(source) + "/content/AB/Templates/UI/texture/";
    const Picture logo(out / "logo.png"), logoPicture(texture + "logo_1.png"), ground(texture + "白底.png");
    const Picture title(out / "title.png"), titlePicture(texture + "标题背景.png");
    ASSERT_TRUE(logo.surface && logoPicture.surface && ground.surface && title.surface &&
                titlePicture.surface);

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

    // The box's plain middle, right of the typed text, over the black of the covered screen above it.
    const Picture line(out / "line.png"), box(texture + "对话框.png");
    ASSERT_TRUE(line.surface && box.surface);
    EXPECT_TRUE(Near(line.At(0.75f, 0.88f), box.At(0.5f, 0.5f)));
    EXPECT_TRUE(Near(line.At(0.5f, 0.3f), SDL_Color{0, 0, 0, 255}));

    // The wall, the pavement and the kerb of the street's picture.
    const Picture street(out / "street.png"), streetPicture(std::string(source) + "/content/AB/Texture/Maps/主街道.png");
    ASSERT_TRUE(street.surface && streetPicture.surface);
    for (const auto& [u, v] : {std::pair{0.4f, 0.25f}, {0.5f, 0.6f}, {0.3f, 0.85f}})
        EXPECT_TRUE(Holds(streetPicture, street.At(u, v))) << "street point " << u << "," << v;
}

}  // namespace
