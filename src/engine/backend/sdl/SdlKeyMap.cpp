/*
 * Translates key symbols between SDL and the engine in both directions, and mouse buttons from SDL
 * to the engine. Keys that follow one another in both numberings are covered by kRuns, single ones
 * by kOthers. KeyFromSdl and SdlFromKey read the same two tables, so an entry added to either
 * works both ways. A key found in neither gives an empty result.
 */
#include "engine/backend/sdl/SdlKeyMap.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Engine {

namespace {

// Keys outside the runs of letters, digits, function keys and keypad digits.
constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 40> kOthers = {{
    {SDLK_UP, KeyCode::ArrowUp},
    {SDLK_DOWN, KeyCode::ArrowDown},
    {SDLK_LEFT, KeyCode::ArrowLeft},
    {SDLK_RIGHT, KeyCode::ArrowRight},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_MINUS, KeyCode::Minus},
    {SDLK_EQUALS, KeyCode::Equals},
    {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
    {SDLK_RIGHTBRACKET, KeyCode::RightBracket},
    {SDLK_BACKSLASH, KeyCode::Backslash},
    {SDLK_SEMICOLON, KeyCode::Semicolon},
    {SDLK_QUOTE, KeyCode::Quote},
    {SDLK_COMMA, KeyCode::Comma},
    {SDLK_PERIOD, KeyCode::Period},
    {SDLK_SLASH, KeyCode::Slash},
    {SDLK_BACKQUOTE, KeyCode::BackQuote},
}};

// A run of SDL key symbols that maps onto a run of engine keys.
struct KeyRun {
    // Both ends belong to the run. The engine key given is the one for first, and the rest follow
    // by their distance from it.
    SDL_Keycode first;
    SDL_Keycode last;
    KeyCode key;
};

// A run is right only where both sides number its keys in the same unbroken order. SDL places
// keypad 0 after keypad 9, so the keypad run starts at 1 and keypad 0 stands in kOthers.
constexpr std::array kRuns = {
    KeyRun{SDLK_a, SDLK_z, KeyCode::A},
    KeyRun{SDLK_0, SDLK_9, KeyCode::Digit0},
    KeyRun{SDLK_F1, SDLK_F12, KeyCode::F1},
    KeyRun{SDLK_KP_1, SDLK_KP_9, KeyCode::Keypad1},
};

}  // namespace

// Runs are tried first and need only arithmetic: SDLK_c lies two past SDLK_a, so it gives the
// engine key two past A.
std::optional<KeyCode> KeyFromSdl(SDL_Keycode key) {
    for (const KeyRun& run : kRuns)
        if (key >= run.first && key <= run.last)
            return static_cast<KeyCode>(static_cast<int>(run.key) + (key - run.first));
    const auto it =
        std::find_if(kOthers.begin(), kOthers.end(), [&](const auto& p) { return p.first == key; });
    if (it != kOthers.end()) return it->second;
    return std::nullopt;
}

std::optional<SDL_Keycode> SdlFromKey(KeyCode key) {
    const int number = static_cast<int>(key);
    for (const KeyRun& run : kRuns) {
        const int first = static_cast<int>(run.key);
        // run.last - run.first is the length less one, so the upper end is included: for the
        // digits it is 9, which covers ten keys.
        if (number >= first && number <= first + (run.last - run.first)) return run.first + (number - first);
    }
    const auto it =
        std::find_if(kOthers.begin(), kOthers.end(), [&](const auto& p) { return p.second == key; });
    if (it != kOthers.end()) return it->first;
    return std::nullopt;
}

// SDL has the middle button as 2 and the right as 3, while the engine has right as Mouse1 and
// middle as Mouse2, so subtracting one would swap them.
std::optional<KeyCode> MouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT:
            return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE:
            return KeyCode::Mouse2;
        case SDL_BUTTON_X1:
            return KeyCode::Mouse3;
        case SDL_BUTTON_X2:
            return KeyCode::Mouse4;
        // Button 6 is passed on as 5, in step with the second side button, which is 5 for SDL and
        // Mouse4 here.
        default:
            // Further buttons follow on, as far as the engine numbers them.
            return MouseButtonKey(button - 1);
    }
}

}  // namespace Engine
