// MathUtil's radial mask texture.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/util/MathUtil.h"
#include "engine/render/Texture2D.h"

namespace CoreTest {
namespace {

using Kestrel::MathUtil;

// Paints a texture as a clock-like sweep and checks which pixels it masks, first against
// hand-drawn pictures at quarter turns, then against an angle worked out for each pixel. The tests
// count rows from the top while the texture counts y from the bottom, so both paths convert
// between the two. The pixel buffer behind CalMaskTex is shared by its calls, so the last test
// runs a large texture before a small one.
const Engine::Color kMask = Engine::Color::Red();
const Engine::Color kOpen = Engine::Color::Blue();

// The texture as rows from the top, 'M' for masked pixels and '.' for the others.
std::string Picture(const Engine::Texture2D& tex) {
    std::string rows;
    for (int y = tex.Height() - 1; y >= 0; --y) {
        // Whatever is not exactly kMask is drawn as '.'; CalMaskTexHandTest compares the open
        // colour itself.
        for (int x = 0; x < tex.Width(); ++x) rows += tex.GetPixel(x, y) == kMask ? 'M' : '.';
        rows += '\n';
    }
    return rows;
}

struct SweepCase {
    float angle;
    const char* picture;
};

class CalMaskTexQuarterTest : public ::testing::TestWithParam<SweepCase> {};

TEST_P(CalMaskTexQuarterTest, QuartersBeforeTheHandAreMaskedAndTheTopRowComesLast) {
    Engine::Texture2D tex(4, 4);
    MathUtil::CalMaskTex(tex, kMask, kOpen, GetParam().angle);
    EXPECT_EQ(Picture(tex), GetParam().picture);
    // One call on a new texture must leave its revision at 1.
    EXPECT_EQ(tex.Revision(), 1u);
}

// On 4 x 4 the centre is column 2, row 2, and pixels level with it belong to the right or lower
// quarters. The column straight down is thus masked at 180. Angles within about 0.01 of 0 or 360
// act as empty or full: at 0.005 even the pixels straight up stay open. NaN masks nothing.
INSTANTIATE_TEST_SUITE_P(
    Angles, CalMaskTexQuarterTest,
    ::testing::Values(SweepCase{90, "..MM\n..MM\n....\n....\n"}, SweepCase{180, "..MM\n..MM\n..MM\n..MM\n"},
                      SweepCase{270, "..MM\n..MM\nMMMM\nMMMM\n"}, SweepCase{-10, "....\n....\n....\n....\n"},
                      SweepCase{0.005f, "....\n....\n....\n....\n"},
                      SweepCase{std::numeric_limits<float>::quiet_NaN(), "....\n....\n....\n....\n"},
                      SweepCase{359.995f, "MMMM\nMMMM\nMMMM\nMMMM\n"},
                      SweepCase{400, "MMMM\nMMMM\nMMMM\nMMMM\n"}));

struct HandCase {
    int width, height;
    float angle;
};

class CalMaskTexHandTest : public ::testing::TestWithParam<HandCase> {};

// Every pixel is masked exactly when its clockwise angle from straight up is below the hand's; the
// centre pixel belongs to the bottom-right quarter and is masked only once that quarter is passed.
TEST_P(CalMaskTexHandTest, PixelsBeforeTheHandAreMasked) {
    const auto [w, h, angle] = GetParam();
    Engine::Texture2D tex(w, h);
    MathUtil::CalMaskTex(tex, kMask, kOpen, angle);
    const int cx = w / 2, cy = h / 2;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const float dx = static_cast<float>(col - cx), dy = static_cast<float>(row - cy);
            // Passing dx first and -dy second measures from straight up, clockwise. A pixel to the
            // right gives 90, one to the left gives -90, which the next line turns into 270.
            float clockwise = std::atan2(dx, -dy) * Engine::Mathf::kRad2Deg;
            if (clockwise < 0) clockwise += 360;
            const bool masked = (dx == 0 && dy == 0) ? angle >= 180 : clockwise < angle;
            EXPECT_EQ(tex.GetPixel(col, h - 1 - row), masked ? kMask : kOpen)
                << "column " << col << " row " << row << " at " << angle;
        }
}

// The angles avoid multiples of 90, where whole quarters decide instead of a strict comparison.
// The 1 x 1 case consists of the centre pixel alone.
INSTANTIATE_TEST_SUITE_P(Hands, CalMaskTexHandTest,
                         ::testing::Values(HandCase{8, 8, 50}, HandCase{7, 5, 100}, HandCase{9, 6, 200},
                                           HandCase{5, 7, 313}, HandCase{1, 1, 200}, HandCase{16, 3, 17}));

TEST(CalMaskTexTest, TheSharedBufferOnlyGrows) {
    Engine::Texture2D big(40, 40);
    MathUtil::CalMaskTex(big, kMask, kOpen, 120);
    // At least 40 x 40 = 1600 entries; earlier calls may have grown the buffer further.
    EXPECT_GE(MathUtil::maskPixels().size(), 1600u);
    const size_t grown = MathUtil::maskPixels().size();
    Engine::Texture2D small(3, 3);
    MathUtil::CalMaskTex(small, kMask, kOpen, 120);
    // The small texture uses 9 entries of a buffer still sized for the big one, so the buffer's
    // size must not be taken for the pixel count.
    EXPECT_EQ(MathUtil::maskPixels().size(), grown);
    EXPECT_EQ(Picture(small), ".MM\n..M\n...\n");

    // A texture without pixels is still updated once.
    Engine::Texture2D empty(0, 5);
    MathUtil::CalMaskTex(empty, kMask, kOpen, 120);
    EXPECT_EQ(empty.Revision(), 1u);
}

}  // namespace
}  // namespace CoreTest
