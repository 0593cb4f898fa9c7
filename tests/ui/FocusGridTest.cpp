// The focus grid as the keyboard and gamepad move through it: which cell a step reaches, the focus
// delegates a build runs, and the repeat rhythm of a held direction.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/ConsoleCapture.h"
#include "ui/focus/FocusNavigator.h"

namespace UITest {
namespace {

using namespace Zeph;
using Place = std::pair<int, int>;

// Cells on a headless engine whose frames are longer than the navigation's minimum tick, so each
// frame is one tick; every focus and end-of-focus is logged as "+name" and "-name".
class FocusGridTest : public ::testing::Test {
protected:
    // The frame time given here overrides the 0.02f written at the engine member. A pad is
    // connected for all the tests, since the stick and D-pad cases drive one.
    explicit FocusGridTest(float frameTime = 0.02f) : engine{frameTime} {
        engine->Platform().Script().ConnectGamepad("pad");
        engine->Step();
        ZephConfig::ActiveHandler(false);
    }
    // These flags are static and would otherwise carry over into the next test of the same
    // process.
    ~FocusGridTest() override {
        ZephConfig::handlerActive = false;
        ZephConfig::kbMouseActive = false;
    }

    // x is the column and y the row, with y growing downwards. The object is named "x,y", which is
    // the form Focused() and the event log compare against. The cell joins the list even when
    // inactive, and the returned reference lets a test set defaults or links before the grid is
    // built.
    UIInteractive& Cell(Place place, bool active = true) {
        Engine::SceneObject& object =
            engine->GetWorld().CreateObject(std::to_string(place.first) + "," + std::to_string(place.second));
        auto& cell = object.AddComponent<UIInteractive>();
        cell.x = place.first;
        cell.y = place.second;
        cell.pitchOn.push_back(Engine::UIEventDelegate::Function(
            [this](Engine::SceneObject& o) { events.push_back("+" + o.Name()); }));
        cell.endPitchOn.push_back(Engine::UIEventDelegate::Function(
            [this](Engine::SceneObject& o) { events.push_back("-" + o.Name()); }));
        object.SetActive(active);
        cells.push_back(&cell);
        return cell;
    }
    std::string Focused() const {
        const UIInteractive* now = grid.NowUIInteractive();
        return now ? now->GetSceneObject().Name() : "none";
    }
    // Frames on which the focus moved while `hold` was held from the first one.
    std::vector<int> StepFrames(int frames) {
        std::vector<int> moved;
        for (int frame = 1; frame <= frames; ++frame) {
            const UIInteractive* before = grid.NowUIInteractive();
            // The grid is a plain member of the fixture, so it is polled by hand, once after each
            // engine step. Counting starts at 1: a move on the very first poll is recorded as 1.
            engine->Step();
            grid.InputKey();
            if (grid.NowUIInteractive() != before) moved.push_back(frame);
        }
        return moved;
    }

    EngineTest::GameEngine engine{0.02f};
    FocusNavigator grid;
    // Not owned: the cells are components of objects in the engine's world.
    std::vector<UIInteractive*> cells;
    std::vector<std::string> events;
};

// `from` must be among `places`, or the test starts with no focus at all. A `to` equal to `from`
// means that the step must leave the focus where it is.
struct StepCase {
    const char* name;
    std::vector<Place> places;
    std::vector<Place> inactive;
    EInteractiveSwitchType type;
    Place from;
    EDirection direction;
    Place to;
};

class FocusStepTest : public FocusGridTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FocusStepTest, AStepReachesTheCellOfTheRule) {
    const StepCase& c = GetParam();
    UIInteractive* start = nullptr;
    for (const Place& p : c.places) {
        UIInteractive& cell = Cell(p);
        if (p == c.from) start = &cell;
    }
    // Inactive cells go into the same list, so they fill their slots in the grid instead of
    // leaving gaps.
    for (const Place& p : c.inactive) Cell(p, false);
    grid.interactiveSwitchType = c.type;
    grid.InteractiveUIInit(cells, false);
    // The start is focused by hand because the build was not asked to pick a focus.
    grid.SetNowUIInteractive(start, false);
    grid.HandleUIInteractive(c.direction);
    EXPECT_EQ(Focused(), std::to_string(c.to.first) + "," + std::to_string(c.to.second));
}

constexpr auto kStrict = EInteractiveSwitchType::严格;
constexpr auto kLoose = EInteractiveSwitchType::宽松;

// In LooseTakesTheLowerRowFirst, 2,1 and 2,3 are equally far from row 2 and the smaller y wins,
// which is the row above. An inactive cell differs from a gap: with 0,1 empty the loose step goes
// from 0,0 to 0,2, but with an inactive cell there it stays at 0,0. The case names become test
// names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rules, FocusStepTest,
    ::testing::Values(
        StepCase{"StrictStopsAtAGap", {{0, 0}, {0, 2}}, {}, kStrict, {0, 0}, EDirection::向下, {0, 0}},
        StepCase{"LooseJumpsTheGap", {{0, 0}, {0, 2}}, {}, kLoose, {0, 0}, EDirection::向下, {0, 2}},
        StepCase{
            "LooseScansTheNextRowOutwards", {{0, 0}, {2, 1}}, {}, kLoose, {0, 0}, EDirection::向下, {2, 1}},
        StepCase{"LooseTakesTheLowerRowFirst",
                 {{3, 2}, {2, 1}, {2, 3}},
                 {},
                 kLoose,
                 {3, 2},
                 EDirection::向左,
                 {2, 1}},
        StepCase{"LooseTriesTheLeftSideFirst",
                 {{1, 0}, {0, 1}, {2, 1}},
                 {},
                 kLoose,
                 {1, 0},
                 EDirection::向下,
                 {0, 1}},
        StepCase{"NoWrapAtTheTop", {{0, 0}, {0, 1}}, {}, kLoose, {0, 0}, EDirection::向上, {0, 0}},
        StepCase{
            "StrictRightToTheNeighbour", {{0, 0}, {1, 0}}, {}, kStrict, {0, 0}, EDirection::向右, {1, 0}},
        StepCase{"AnInactiveCandidateStopsTheStep",
                 {{0, 0}, {0, 2}},
                 {{0, 1}},
                 kLoose,
                 {0, 0},
                 EDirection::向下,
                 {0, 0}},
        StepCase{"NoDirectionDoesNothing", {{0, 0}, {0, 1}}, {}, kLoose, {0, 0}, EDirection::None, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusGridTest, AnExplicitLinkWinsOverAFilledSlot) {
    UIInteractive& top = Cell({0, 0});
    UIInteractive& far = Cell({3, 0});
    UIInteractive& bottom = Cell({0, 1});
    // Going up from 0,1 would reach the filled slot 0,0, so only the link can explain landing
    // three columns away.
    bottom.up = &far;
    grid.InteractiveUIInit(cells, false);
    grid.SetNowUIInteractive(&bottom, false);
    EXPECT_EQ(grid.HandleUIInteractive(EDirection::向上), &far);
    EXPECT_NE(grid.NowUIInteractive(), &top);
}

TEST_F(FocusGridTest, ARebuildEndsTheOldFocusOnceAndPicksTheLastDefault) {
    Cell({0, 0});
    Cell({1, 0}).defaultFocus = true;
    Cell({2, 0});
    Cell({3, 0}).defaultFocus = true;
    grid.InteractiveUIInit(cells, true);
    EXPECT_EQ(events, (std::vector<std::string>{"+3,0"}));
    events.clear();
    // The same cell wins again, yet it still gets its end-of-focus, once and before the new focus.
    grid.InteractiveUIInit(cells, true);
    EXPECT_EQ(events, (std::vector<std::string>{"-3,0", "+3,0"}));

    // A step without focus goes to the first default instead.
    grid.SetNowUIInteractive(nullptr, false);
    // The direction is used up in regaining a focus: the step lands on 1,0 itself, not on 2,0 to
    // its right. A build prefers the last default, 3,0, instead.
    grid.HandleUIInteractive(EDirection::向右);
    EXPECT_EQ(Focused(), "1,0");
}

TEST_F(FocusGridTest, WithoutDefaultsTheFirstSlotRowByRowTakesTheFocus) {
    // Created first and in the smaller column, so creation order or a scan by columns would pick
    // this cell. Row 0 is searched before row 1, which gives 2,0.
    Cell({1, 1});
    Cell({2, 0});
    grid.InteractiveUIInit(cells, true);
    EXPECT_EQ(Focused(), "2,0");
    EXPECT_EQ(grid.GetDefaultInteractive(), nullptr) << "no default and slot [0, 0] empty";
}

TEST_F(FocusGridTest, SwitchingAndColumnLengthsReadTheGrid) {
    Cell({0, 0});
    Cell({0, 1});
    Cell({0, 3});
    Cell({1, 0}, false);
    grid.InteractiveUIInit(cells, false);
    EXPECT_EQ(grid.GetColumnLen(0), 2) << "up to the first gap";
    EXPECT_EQ(grid.GetColumnLen(5), 0);
    // Two columns, x 0 to 1, plus four rows, y 0 to 3. The second column exists only through the
    // inactive cell.
    EXPECT_EQ(grid.GetFindTheNumber(), 2 + 4);
    EXPECT_FALSE(grid.SwitchToUIInteractive(1, 0)) << "inactive";
    EXPECT_FALSE(grid.SwitchToUIInteractive(0, 2)) << "empty";
    EXPECT_FALSE(grid.SwitchToUIInteractive(-1, 0));
    EXPECT_TRUE(grid.SwitchToUIInteractive(0, 3));
    EXPECT_EQ(Focused(), "0,3");
}

// The base fixture's 0.02 s clears the minimum tick with room to spare, while 1/60 s stands right
// on it, where a rounding error could lose a tick.
class SixtyFramesFocusTest : public FocusGridTest {
protected:
    SixtyFramesFocusTest() : FocusGridTest(1.0f / 60) {}
};

// A frame of exactly 1/60 s is a tick: a key pressed for a single frame moves the focus every time.
TEST_F(SixtyFramesFocusTest, AKeyPressedForOneFrameStepsEveryTime) {
    // More cells than the 30 presses need, so the end of the row cannot hide a wrong count: each
    // lost press leaves the focus one column short.
    for (int x = 0; x < 40; ++x) Cell({x, 0});
    grid.InteractiveUIInit(cells, true);
    ASSERT_EQ(Focused(), "0,0");
    for (int press = 0; press < 30; ++press) {
        engine->Platform().Script().PressKey(Engine::KeyCode::D);
        engine->Step();
        grid.InputKey();
        // Releasing and polling again makes the next press a new one; a key left down would follow
        // the repeat rhythm instead.
        engine->Platform().Script().ReleaseKey(Engine::KeyCode::D);
        engine->Step();
        grid.InputKey();
    }
    EXPECT_EQ(Focused(), "30,0");
}

// `hold` is a plain function pointer, so the lambdas in the table cannot capture. `steps` lists
// frame numbers as StepFrames counts them.
struct RhythmCase {
    const char* name;
    void (*hold)(Engine::ScriptedInput&);
    std::vector<int> steps;
};

class FocusRhythmTest : public FocusGridTest, public ::testing::WithParamInterface<RhythmCase> {};

// Held input repeats faster and faster; the D-pad steps once per press.
TEST_P(FocusRhythmTest, AHeldDirectionStepsOnItsRhythm) {
    // The row must be longer than the longest list of steps, the keyboard's 11 moves, because a
    // focus stopped at the end would record nothing more.
    for (int x = 0; x < 20; ++x) Cell({x, 0});
    grid.InteractiveUIInit(cells, true);
    // The input is set once, before the first frame, and never released, so the first step is
    // expected on frame 1.
    GetParam().hold(engine->Platform().Script());
    EXPECT_EQ(StepFrames(90), GetParam().steps);
}

// At 0.02 s a frame the key's gaps are 20, 15, 11 and then 6 frames, or 0.4, 0.3, 0.22 and 0.12 s.
// The stick's are 30, 23, 15 and then 8. Changing the fixture's frame time would shift these
// numbers.
INSTANTIATE_TEST_SUITE_P(
    Devices, FocusRhythmTest,
    ::testing::Values(
        RhythmCase{"KeyboardKey",
                   [](Engine::ScriptedInput& s) { s.PressKey(Engine::KeyCode::D); },
                   {1, 21, 36, 47, 53, 59, 65, 71, 77, 83, 89}},
        RhythmCase{"GamepadStick",
                   [](Engine::ScriptedInput& s) { s.SetAxis(Engine::GamepadAxis::LeftStickX, 1); },
                   {1, 31, 54, 69, 77, 85}},
        RhythmCase{"DpadOncePerPress",
                   [](Engine::ScriptedInput& s) { s.PressButton(Engine::GamepadButton::DpadRight); },
                   {1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace UITest
