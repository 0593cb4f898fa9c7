// A picture's size and its sampling import setting come from its PNG chunks; a damaged chunk list reads
// as a picture without the setting.

#include "engine/assets/Texture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PngHeader.h"

namespace {

using Engine::FilterMode;
using EngineTest::PngTextChunk;

struct FilterCase {
    const char* what;
    std::string chunks;  // after the header
    FilterMode want;
};

TEST(TextureImportSetting, TheFilterModeTextChunkChoosesTheSampling) {
    // The length is given because the literal starts with zero bytes, which would otherwise end
    // the string at once.
    const std::string end("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    // A chunk opens with 4 bytes of length and 4 of type, so 12 bytes keep only 4 bytes of its
    // content.
    const std::string truncated = PngTextChunk("filterMode", "Point").substr(0, 12);
    // Sampling stays Bilinear unless the first filterMode chunk before the end chunk says exactly
    // Point; the lower-case point is not taken. In the last row the length claims far more than
    // the 16 bytes that follow the type.
    const std::vector<FilterCase> cases = {
        {"no text chunk", end, FilterMode::Bilinear},
        {"point", PngTextChunk("filterMode", "Point") + end, FilterMode::Point},
        {"bilinear", PngTextChunk("filterMode", "Bilinear") + end, FilterMode::Bilinear},
        {"an unknown value", PngTextChunk("filterMode", "point") + end, FilterMode::Bilinear},
        {"another keyword", PngTextChunk("Comment", "Point") + end, FilterMode::Bilinear},
        {"after another chunk", PngTextChunk("Comment", "x") + PngTextChunk("filterMode", "Point") + end,
         FilterMode::Point},
        {"the first of two", PngTextChunk("filterMode", "Point") + PngTextChunk("filterMode", "Bilinear") + end,
         FilterMode::Point},
        {"after the end", end + PngTextChunk("filterMode", "Point"), FilterMode::Bilinear},
        {"a chunk cut short", truncated, FilterMode::Bilinear},
        {"a length past the file's end", std::string("\x7f\xff\xff\xfftEXtfilterMode\0Point", 24),
         FilterMode::Bilinear},
    };
    for (const FilterCase& c : cases) {
        const std::string png = EngineTest::PngHeader(3, 2) + c.chunks;
        auto decoded = Engine::Texture::Decode("p.png", std::vector<uint8_t>(png.begin(), png.end()));
        // Damaged chunks must not fail the decoding: the size and the default sampling still come
        // through.
        ASSERT_TRUE(decoded) << c.what << ": " << decoded.error();
        const auto& texture = static_cast<const Engine::Texture&>(*decoded.value());
        EXPECT_EQ(texture.Filter(), c.want) << c.what;
        EXPECT_EQ(texture.Width(), 3) << c.what;
        EXPECT_EQ(texture.Height(), 2) << c.what;
    }
}

}  // namespace
