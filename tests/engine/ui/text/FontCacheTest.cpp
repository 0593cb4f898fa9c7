/*
 * Checks that the font cache shares one face for each font, pixel size and weight, and what it
 * does with fonts and sizes it cannot serve.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIFixture.h"
#include "engine/ui/text/FontCache.h"

namespace {

class FontCacheTest : public UITest::UIFixture {
protected:
    std::shared_ptr<Engine::Font> Bytes(std::vector<uint8_t> bytes) {
        // The fixed path gives the log check a name to look for.
        return std::make_shared<Engine::Font>("Fonts/broken.ttf", std::move(bytes), "");
    }
    Engine::FontCache cache;
};

TEST_F(FontCacheTest, FacesAreSharedByFontSizeAndWeight) {
    const auto font = UITest::SystemFont(UITest::kCjkFont);
    Engine::FontFace* face = cache.Face(font, 20, false);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(cache.Face(font, 20, false), face);
    EXPECT_NE(cache.Face(font, 20, true), face);
    EXPECT_NE(cache.Face(font, 21, false), face);
    // Size 20, size 20 bold and size 21 make three; the repeated request added none.
    EXPECT_EQ(cache.FaceCount(), 3u);
    EXPECT_EQ(face->Glyph(U'中').advance, 20);
    EXPECT_GT(cache.Face(font, 20, true)->Glyph(U'中').advance, 20);
}

TEST_F(FontCacheTest, AFontThatCannotOpenIsLoggedOnceAndLaidOutWithoutCrashing) {
    const auto real = UITest::SystemFont(UITest::kLatinFont);
    // The first 2000 bytes of a real font, so the file starts out valid and then ends too early.
    std::vector<uint8_t> cut(real->Bytes().begin(), real->Bytes().begin() + 2000);
    for (auto font : {Bytes({1, 2, 3}), Bytes(cut), Bytes(std::vector<uint8_t>(100000, 0xFF))}) {
        logged.clear();
        Engine::FontFace* face = cache.Face(font, 20, false);
        // The second request must not log again, so the failed attempt has to be remembered.
        cache.Face(font, 20, false);
        // A damaged font may still open, in which case only the layout below is checked.
        if (!face) {
            EXPECT_EQ(logged.size(), 1u);
            EXPECT_TRUE(Logged(Engine::LogType::Error, "Fonts/broken.ttf"));
        }
        Engine::TextLayout layout;
        Engine::TextSettings s;
        s.font = font;
        s.width = 100;
        s.height = 100;
        layout.Build("[b]abc 中文[/b]", s, cache);
        // Three letters, a space and two Chinese characters; the bold tags are not counted.
        EXPECT_EQ(layout.Chars().size(), 6u) << "no character is dropped";
    }
}

TEST_F(FontCacheTest, SizesOutsideTheRangeAreRefused) {
    const auto font = UITest::SystemFont(UITest::kLatinFont);
    EXPECT_EQ(cache.Face(font, 0, false), nullptr);
    EXPECT_EQ(cache.Face(font, Engine::FontFace::kMaxPixelSize + 1, false), nullptr);
    EXPECT_EQ(cache.Face(nullptr, 20, false), nullptr);
}

}  // namespace
