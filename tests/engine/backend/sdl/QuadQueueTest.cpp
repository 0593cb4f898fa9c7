// The quad queue's batches, one draw call each: a run of quads shares one only while texture and state
// stay the same; and the first quad counts as hiding the whole screen only when nothing of what lies
// under it can show.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/backend/sdl/QuadQueue.h"

namespace {

using Engine::Color;
using Engine::DrawCorners;
using Engine::QuadQueue;
using Engine::QuadState;
using Engine::Rect;
using Engine::Vector2;

// Drives QuadQueue directly, without a window: the texture ids are plain numbers that nothing here
// creates. The first test queues quads between state changes and compares the resulting batches
// with a table. The second gives one quad per case to ScreenCover, then asks an empty queue and
// one whose covering quad comes second. Queues are local to a test or a case, so no state carries
// over.
const Rect kWhole{0, 0, 1, 1};

// Corners run bottom left, top left, top right, bottom right, with y up. Nothing sorts the
// arguments, so the mirrored case can pass x0 > x1 and y0 > y1.
DrawCorners Box(float x0, float y0, float x1, float y1) {
    return {Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}};
}

TEST(QuadQueue, QuadsShareABatchWhileTheirTextureAndStateStayTheSame) {
    QuadQueue queue;
    QuadState grey;
    grey.look = Engine::QuadLook::Grey;
    queue.Quad(7, Box(0, 0, 1, 1), kWhole, Color::White());
    queue.Quad(7, Box(1, 0, 2, 1), kWhole, Color::Red());  // another colour is the same batch
    queue.Quad(8, Box(0, 0, 1, 1), kWhole, Color::White());
    queue.Quad(7, Box(0, 0, 1, 1), kWhole, Color::White());  // back to the first texture: a new one
    // The queue starts in this same state, so the quad before and the one after share the third
    // batch, whose count is 2.
    queue.SetState(QuadState{});                             // a state alike changes nothing
    queue.Quad(7, Box(0, 0, 1, 1), kWhole, Color::White());
    queue.SetState(grey);
    queue.Quad(7, Box(0, 0, 1, 1), kWhole, Color::White());

    struct Expected {
        GLuint texture;
        // Both count quads, not vertices: the third batch starts at 3 because 2 + 1 quads lie
        // before it.
        uint32_t first, count;
        Engine::QuadLook look;
    };
    const std::vector<Expected> expected = {{7, 0, 2, Engine::QuadLook::Tinted},
                                            {8, 2, 1, Engine::QuadLook::Tinted},
                                            {7, 3, 2, Engine::QuadLook::Tinted},
                                            {7, 5, 1, Engine::QuadLook::Grey}};
    // Must stop the test on a mismatch, as the loop indexes the batches by the table's size.
    ASSERT_EQ(queue.Batches().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const QuadQueue::Batch& b = queue.Batches()[i];
        EXPECT_EQ(b.texture, expected[i].texture) << "batch " << i;
        EXPECT_EQ(b.firstQuad, expected[i].first) << "batch " << i;
        EXPECT_EQ(b.quadCount, expected[i].count) << "batch " << i;
        EXPECT_EQ(b.state.look, expected[i].look) << "batch " << i;
    }
    // Six quads of four corners each, though several lie in the same place.
    EXPECT_EQ(queue.Vertices().size(), 24u);
    queue.Clear();
    EXPECT_TRUE(queue.Empty());
    EXPECT_TRUE(queue.Batches().empty());
}

struct CoverCase {
    const char* what;
    QuadState state;
    DrawCorners corners;
    Color color;
    bool covers;
};

QuadState InPixels() {
    QuadState s;  // a 200 × 100 screen, corners in pixels from the bottom left
    // A corner is scaled, then offset: x = 200 gives 200 * 2 / 200 - 1 = 1, the right edge, while
    // x = 199 gives 0.99 and leaves a strip open.
    s.scale = {2.0f / 200, 2.0f / 100};
    s.offset = {-1, -1};
    return s;
}

QuadState Looked(Engine::QuadLook look) {
    QuadState s;
    s.look = look;
    return s;
}

QuadState Clipped() {
    QuadState s;
    s.clipped = true;
    s.clip = {-2, -2, 4, 4};
    return s;
}

TEST(QuadQueue, OnlyAnOpaquePlainUnclippedQuadOverTheWholeScreenCoversIt) {
    // The turned quad is a diamond reaching 3 along both axes. It does contain the screen's
    // corners (1 + 1 is less than 3), yet it is expected not to count: the sides must run along
    // the axes.
    const std::vector<CoverCase> cases = {
        {"clip space, edge to edge", {}, Box(-1, -1, 1, 1), Color::White(), true},
        {"beyond the edges", {}, Box(-3, -2, 2, 5), Color::White(), true},
        {"mirrored", {}, Box(1, 1, -1, -1), Color::White(), true},
        {"in pixels", InPixels(), Box(0, 0, 200, 100), Color::White(), true},
        {"a pixel short", InPixels(), Box(0, 0, 199, 100), Color::White(), false},
        {"a little see-through", {}, Box(-1, -1, 1, 1), Color{1, 1, 1, 0.99f}, false},
        {"grey", Looked(Engine::QuadLook::Grey), Box(-1, -1, 1, 1), Color::White(), false},
        {"a wipe", Looked(Engine::QuadLook::Wipe), Box(-1, -1, 1, 1), Color::White(), false},
        {"lit", Looked(Engine::QuadLook::Multiply), Box(-1, -1, 1, 1), Color::White(), false},
        {"clipped", Clipped(), Box(-1, -1, 1, 1), Color::White(), false},
        {"turned", {}, {Vector2{0, -3}, Vector2{-3, 0}, Vector2{0, 3}, Vector2{3, 0}}, Color::White(), false},
    };
    for (const CoverCase& c : cases) {
        // A fresh queue, because a state set for one case stays set and a cover must be the first
        // quad.
        QuadQueue queue;
        queue.SetState(c.state);
        queue.Quad(9, c.corners, kWhole, c.color);
        const std::optional<GLuint> cover = queue.ScreenCover();
        EXPECT_EQ(cover.has_value(), c.covers) << c.what;
        if (cover) {
            EXPECT_EQ(*cover, 9u) << c.what;
        }
    }

    QuadQueue queue;
    EXPECT_FALSE(queue.ScreenCover()) << "nothing queued";
    queue.Quad(QuadQueue::kWhite, Box(0, 0, 0.5f, 0.5f), kWhole, Color::White());
    queue.Quad(9, Box(-1, -1, 1, 1), kWhole, Color::White());
    EXPECT_FALSE(queue.ScreenCover()) << "the cover is not the first quad";
}

}  // namespace
