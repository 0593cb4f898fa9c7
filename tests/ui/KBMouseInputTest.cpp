// The keyboard and mouse readers: the move keys' axes, which key each reader reads, and which readings
// make keyboard and mouse the active device.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/InputFixture.h"
#include "ui/KBMouseInput.h"

namespace Zeph {
namespace {

using Engine::KeyCode;

// Starts each test with the gamepad as the active device, so that a reading which marks keyboard
// and mouse shows as a switch. The tests feed scripted input for a frame, call the reader and only
// then check the mark, because the mark comes from the reading and not from the press itself.
class KBMouseInputTest : public InputFixture {
protected:
    KBMouseInputTest() {
        ZephConfig::ActiveHandler(true);
        // Cleared after the switch above, so a change counted during setup cannot reach the
        // expectations.
        changes = 0;
    }
    // The two flags must be opposites, with the cursor shown only under keyboard and mouse. A
    // marking test must end with exactly one change, so a repeated switch fails too.
    void ExpectKBMouseMarked(bool marked) {
        EXPECT_EQ(ZephConfig::handlerActive, !marked);
        EXPECT_EQ(ZephConfig::kbMouseActive, marked);
        EXPECT_EQ(CursorVisible(), marked);
        EXPECT_EQ(changes, marked ? 1 : 0);
    }
};

struct DirectionCase {
    std::string name;
    // Pressed in this order within one frame.
    std::vector<KeyCode> held;
    float h;
    float v;
};

class DirectionTest : public KBMouseInputTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(DirectionTest, TheFirstKeyOfAPairWinsAndAMoveMarksTheKeyboard) {
    Frame([](Engine::ScriptedInput& d) {
        for (KeyCode key : GetParam().held) d.PressKey(key);
    });
    EXPECT_EQ(KBMouseInput::GetDirectionH(), GetParam().h);
    EXPECT_EQ(KBMouseInput::GetDirectionV(), GetParam().v);
    ExpectKBMouseMarked(GetParam().h != 0 || GetParam().v != 0);
}

// The pairs list the losing key first: D then A still gives -1, and S then W gives 1, so the
// reader decides the winner and not the press order.
INSTANTIATE_TEST_SUITE_P(
    Keys, DirectionTest,
    ::testing::Values(DirectionCase{"None", {}, 0, 0}, DirectionCase{"A", {KeyCode::A}, -1, 0},
                      DirectionCase{"D", {KeyCode::D}, 1, 0},
                      DirectionCase{"AAndD", {KeyCode::D, KeyCode::A}, -1, 0},
                      DirectionCase{"W", {KeyCode::W}, 0, 1}, DirectionCase{"S", {KeyCode::S}, 0, -1},
                      DirectionCase{"WAndS", {KeyCode::S, KeyCode::W}, 0, 1},
                      DirectionCase{"ArrowsAreNotRead", {KeyCode::ArrowLeft, KeyCode::ArrowUp}, 0, 0}),
    [](const auto& info) { return info.param.name; });

enum class Kind { Down, Held, Up };

struct ReaderCase {
    std::string name;
    bool (*reader)();
    KeyCode key;
    Kind kind;
};

class KeyReaderTest : public KBMouseInputTest, public ::testing::WithParamInterface<ReaderCase> {};

// Another key does not answer; the reader's own key answers in its frame only, and only a press marks.
TEST_P(KeyReaderTest, ReadsItsKeyInTheFrameOfItsEdge) {
    const ReaderCase& c = GetParam();
    // Z is the other key except for GetZDown, which would otherwise be tested against its own key.
    const KeyCode other = c.key == KeyCode::Z ? KeyCode::Y : KeyCode::Z;
    Frame([&](Engine::ScriptedInput& d) { d.PressKey(other); });
    Frame([&](Engine::ScriptedInput& d) { d.ReleaseKey(other); });
    EXPECT_FALSE(c.reader());
    ExpectKBMouseMarked(false);

    Frame([&](Engine::ScriptedInput& d) { d.PressKey(c.key); });
    // An Up reader must stay silent in the press frame, and needs one more frame with the release
    // before the shared check below.
    if (c.kind == Kind::Up) {
        EXPECT_FALSE(c.reader());
        Frame([&](Engine::ScriptedInput& d) { d.ReleaseKey(c.key); });
    }
    EXPECT_TRUE(c.reader());
    ExpectKBMouseMarked(c.kind == Kind::Down);
    // No new input: a Down or Held key is still pressed here and an Up key already released, so
    // only Held still answers.
    Frame();
    EXPECT_EQ(c.reader(), c.kind == Kind::Held);
}

// READER(GetSpaceUp, Space, Up) gives the test name "GetSpaceUp", the pointer
// &KBMouseInput::GetSpaceUp, KeyCode::Space and Kind::Up, so a case's name always matches its
// reader.
#define READER(name, key, kind)                              \
    ReaderCase {                                             \
#name, &KBMouseInput::name, KeyCode::key, Kind::kind \
    }

INSTANTIATE_TEST_SUITE_P(
    Readers, KeyReaderTest,
    ::testing::Values(READER(GetAlpha1Down, Digit1, Down), READER(GetAlpha2Down, Digit2, Down),
                      READER(GetAlpha3Down, Digit3, Down), READER(GetEscDown, Escape, Down),
                      READER(GetReturnDown, Return, Down), READER(GetTabDown, Tab, Down),
                      READER(GetSpaceDown, Space, Down), READER(GetSpace, Space, Held),
                      READER(GetSpaceUp, Space, Up), READER(GetLeftShiftDown, LeftShift, Down),
                      READER(GetLeftShift, LeftShift, Held), READER(GetLeftCtrlDown, LeftControl, Down),
                      READER(GetLeftAltDown, LeftAlt, Down), READER(GetEDown, E, Down), READER(GetE, E, Held),
                      READER(GetFDown, F, Down), READER(GetF, F, Held), READER(GetQDown, Q, Down),
                      READER(GetQ, Q, Held), READER(GetWDown, W, Down), READER(GetW, W, Held),
                      READER(GetSDown, S, Down), READER(GetS, S, Held), READER(GetRDown, R, Down),
                      READER(GetR, R, Held), READER(GetRUp, R, Up), READER(GetGDown, G, Down),
                      READER(GetG, G, Held), READER(GetGUp, G, Up), READER(GetIDown, I, Down),
                      READER(GetTDown, T, Down), READER(GetZDown, Z, Down), READER(GetMDown, M, Down),
                      READER(GetBDown, B, Down), READER(GetUDown, U, Down),
                      READER(GetMouseLeftDown, Mouse0, Down), READER(GetMouseLeft, Mouse0, Held),
                      READER(GetMouseLeftUp, Mouse0, Up), READER(GetMouseRightDown, Mouse1, Down),
                      READER(GetMouseRight, Mouse1, Held), READER(GetMouseRightUp, Mouse1, Up)),
    [](const auto& info) { return info.param.name; });

#undef READER

TEST_F(KBMouseInputTest, TheWheelIsScaledAndMarksNothing) {
    // The expected -3.0 is -2.5 times 1.2. The next frame has no scroll and must read 0, so the
    // value does not carry over.
    Frame([](Engine::ScriptedInput& d) { d.Scroll({0.0f, -2.5f}); });
    EXPECT_FLOAT_EQ(KBMouseInput::GetMouseScroll(), -3.0f);
    ExpectKBMouseMarked(false);
    Frame();
    EXPECT_EQ(KBMouseInput::GetMouseScroll(), 0.0f);
}

}  // namespace
}  // namespace Zeph
