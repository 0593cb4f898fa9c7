// Devices through the windowed backend into the game's readers: a key pushed as an SDL event, and a
// button of SDL's virtual joystick opened as a game controller, confirm and cancel swapped by the
// confirm style, and the pad reading idle once unplugged.

#include <gtest/gtest.h>

#include <SDL.h>

#include <utility>

#include "core/startup/ZephConfig.h"
#include "data/saves/SaveService.h"
#include "engine/backend/sdl/SdlFixture.h"
#include "ui/HandleInput.h"
#include "ui/InputService.h"
#include "ui/KBMouseInput.h"

namespace Zeph {
namespace {

// Feeds made-up SDL events and a virtual joystick to the windowed backend, then asks the game's
// input classes what they read. Input is queued first and taken up by the next sdl.Step(), so the
// checks follow a step. The fixture holds the pad: a test that unplugs it must reset joystick and
// virtualIndex, and the destructor puts away whatever is left while SDL is still running. It also
// clears the static flags of HandleInput and ZephConfig, which would otherwise carry over into the
// next test.
class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() : sdl(Engine::Resolution{640, 360}) {}
    ~SdlInputTest() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (virtualIndex >= 0) SDL_JoystickDetachVirtual(virtualIndex);
        HandleInput::isLTOn = false;
        HandleInput::isRTOn = false;
        ZephConfig::handlerActive = false;
        ZephConfig::kbMouseActive = false;
    }

    // Fills in the key code but no scancode, so readers must go by the code. SDL_PushEvent returns
    // 1 only when the event was queued, so one dropped by a filter fails here too. A failed
    // assertion leaves this helper, not the calling test.
    void Key(SDL_EventType type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.windowID = sdl.platform->Window().Id();
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // A pad as SDL's game-controller layer sees one: buttons in its order, sticks and triggers.
    void PlugPad() {
        SDL_VirtualJoystickDesc desc{};
        // SDL refuses a description whose version does not match its own.
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        // One button for each of SDL's controller buttons, which lets Button() pass the enum value
        // straight through as the button's index.
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "virtual pad";
        // SDL hands this pointer back to Rumble, which has to be a plain function and so cannot
        // capture the fixture. The pair must live as long as the pad.
        desc.userdata = &rumble;
        desc.Rumble = [](void* userdata, Uint16 low, Uint16 high) {
            *static_cast<std::pair<Uint16, Uint16>*>(userdata) = {low, high};
            return 0;
        };
        virtualIndex = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(virtualIndex, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(virtualIndex);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        // Lets the runtime notice the new pad before a test asks for it.
        sdl.Step();
    }
    void Button(SDL_GameControllerButton button, bool down) {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED), 0)
            << SDL_GetError();
        // The virtual button's new value reaches the readers only with a frame.
        sdl.Step();
    }

    SdlTest::SdlRuntime sdl;
    std::pair<Uint16, Uint16> rumble{0, 0};  // what the pad's motors were last told
    int virtualIndex = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(SdlInputTest, AKeyEventReachesTheKeyboardReadersForOneFrame) {
    ASSERT_TRUE(sdl.Ready());
    Key(SDL_KEYDOWN, SDLK_RETURN);
    sdl.Step();
    EXPECT_TRUE(KBMouseInput::GetReturnDown());
    EXPECT_TRUE(InputService::CheckHandleKBOK());
    EXPECT_TRUE(ZephConfig::kbMouseActive);
    // No event is pushed before this frame, so Return is still held: its press must show for a
    // single frame.
    sdl.Step();
    EXPECT_FALSE(KBMouseInput::GetReturnDown()) << "a held key went down only once";
    Key(SDL_KEYUP, SDLK_RETURN);
    // Both events fall in one frame: Return is let go as W goes down, and W alone then gives the
    // upward direction.
    Key(SDL_KEYDOWN, SDLK_w);
    sdl.Step();
    EXPECT_FALSE(InputService::CheckHandleKBOK());
    EXPECT_EQ(KBMouseInput::GetDirectionV(), 1.0f);
}

// Points of the 640 x 360 window; the engine counts pixels up from the bottom-left corner.
TEST_F(SdlInputTest, MouseAndFingersArriveInPixelsFromTheBottomLeft) {
    ASSERT_TRUE(sdl.Ready());
    sdl.Step(2);  // the display's own news of the new window (the pointer entering it) comes first
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = sdl.platform->Window().Id();
    e.motion.x = 10;
    // SDL counts y down from the top, so 20 becomes 360 - 20 = 340.
    e.motion.y = 20;
    SDL_PushEvent(&e);
    auto finger = [](Uint32 type, float x, float y) {
        SDL_Event f{};
        f.type = type;
        // The shared id makes the landing and the lift one touch.
        f.tfinger.fingerId = 77;
        f.tfinger.x = x;
        f.tfinger.y = y;
        SDL_PushEvent(&f);
    };
    // A tap within one frame: seen landing, then lifting.
    finger(SDL_FINGERDOWN, 0.5f, 0.25f);
    finger(SDL_FINGERUP, 0.5f, 0.25f);
    sdl.Step();
    const Engine::Input& input = Engine::Runtime::Get().GetInput();
    EXPECT_EQ(input.MousePosition(), (Engine::Vector2{10, 340}));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, Engine::TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, (Engine::Vector2{320, 270}));
    // Nothing new is pushed: the lift was held back a frame so that the game could see the landing
    // first.
    sdl.Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, Engine::TouchPhase::Ended);
    sdl.Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

struct ConfirmCase {
    const char* name;
    EConfirmStyle style;
    SDL_GameControllerButton button;
    bool confirms;
};

class SdlConfirmTest : public SdlInputTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(SdlConfirmTest, APadButtonConfirmsOrCancelsByTheConfirmStyleUntilUnplugged) {
    ASSERT_TRUE(sdl.Ready());
    const ConfirmCase& c = GetParam();
    // Each case sets its own style, before the pad is plugged in and pressed.
    SaveService::SystemSave().confirmStyle = c.style;
    PlugPad();
    ASSERT_TRUE(Engine::Runtime::Get().GetInput().Gamepad().Connected());
    Button(c.button, true);
    // The same press is read as confirm and as cancel, and exactly one of the two must answer.
    EXPECT_EQ(HandleInput::GetOkDown(), c.confirms);
    EXPECT_EQ(HandleInput::GetCancelDown(), !c.confirms);
    EXPECT_EQ(InputService::CheckHandleKBOK(), c.confirms);
    EXPECT_EQ(InputService::CheckHandleKBCancel(), !c.confirms);
    EXPECT_TRUE(ZephConfig::handlerActive) << "a pad press makes the pad the active device";

    // The button is still down here, so the idle readings below must come from the unplugging, not
    // from a release. Resetting the two fields keeps the destructor from closing the pad twice.
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    ASSERT_EQ(SDL_JoystickDetachVirtual(virtualIndex), 0) << SDL_GetError();
    virtualIndex = -1;
    sdl.Step();
    EXPECT_FALSE(Engine::Runtime::Get().GetInput().Gamepad().Connected());
    EXPECT_FALSE(HandleInput::GetOk() || HandleInput::GetCancel()) << "an unplugged pad reads idle";
    EXPECT_FALSE(HandleInput::CheckHandleKeyDown());
}

TEST_F(SdlInputTest, TheGamesVibrationReachesThePadsMotors) {
    ASSERT_TRUE(sdl.Ready());
    PlugPad();
    HandleInput::Viberate(1.0f, 0.5f);
    sdl.Step();
    // Strengths scale to 16 bits and the fraction is cut off: 0.5 * 65535 = 32767.5 becomes 32767.
    // The first value drives the low motor.
    EXPECT_EQ(rumble, (std::pair<Uint16, Uint16>{65535, 32767}));
    HandleInput::Viberate(0, 0);
    sdl.Step();
    EXPECT_EQ(rumble, (std::pair<Uint16, Uint16>{0, 0}));
}

// Two styles by two buttons, with the expected answer flipping along both. The last argument names
// the tests, so the names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Styles, SdlConfirmTest,
    ::testing::Values(ConfirmCase{"AConfirms_A", EConfirmStyle::A确认B取消, SDL_CONTROLLER_BUTTON_A, true},
                      ConfirmCase{"AConfirms_B", EConfirmStyle::A确认B取消, SDL_CONTROLLER_BUTTON_B, false},
                      ConfirmCase{"BConfirms_A", EConfirmStyle::B确认A取消, SDL_CONTROLLER_BUTTON_A, false},
                      ConfirmCase{"BConfirms_B", EConfirmStyle::B确认A取消, SDL_CONTROLLER_BUTTON_B, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Zeph
