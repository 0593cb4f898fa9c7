#pragma once
// Keyboard keys and mouse buttons under one numbering. Saved key bindings hold these numbers and names,
// so a value, once given, never changes: new keys take unused numbers. The list below is that record.

#include <cstddef>
#include <optional>
#include <string_view>

namespace Engine {

// ENTRY(name, number)
#define ENGINE_KEY_CODES(ENTRY) \
    ENTRY(None, 0)              \
    ENTRY(A, 1)                 \
    ENTRY(B, 2)                 \
    ENTRY(C, 3)                 \
    ENTRY(D, 4)                 \
    ENTRY(E, 5)                 \
    ENTRY(F, 6)                 \
    ENTRY(G, 7)                 \
    ENTRY(H, 8)                 \
    ENTRY(I, 9)                 \
    ENTRY(J, 10)                \
    ENTRY(K, 11)                \
    ENTRY(L, 12)                \
    ENTRY(M, 13)                \
    ENTRY(N, 14)                \
    ENTRY(O, 15)                \
    ENTRY(P, 16)                \
    ENTRY(Q, 17)                \
    ENTRY(R, 18)                \
    ENTRY(S, 19)                \
    ENTRY(T, 20)                \
    ENTRY(U, 21)                \
    ENTRY(V, 22)                \
    ENTRY(W, 23)                \
    ENTRY(X, 24)                \
    ENTRY(Y, 25)                \
    ENTRY(Z, 26)                \
    ENTRY(Digit0, 30)           \
    ENTRY(Digit1, 31)           \
    ENTRY(Digit2, 32)           \
    ENTRY(Digit3, 33)           \
    ENTRY(Digit4, 34)           \
    ENTRY(Digit5, 35)           \
    ENTRY(Digit6, 36)           \
    ENTRY(Digit7, 37)           \
    ENTRY(Digit8, 38)           \
    ENTRY(Digit9, 39)           \
    ENTRY(F1, 40)               \
    ENTRY(F2, 41)               \
    ENTRY(F3, 42)               \
    ENTRY(F4, 43)               \
    ENTRY(F5, 44)               \
    ENTRY(F6, 45)               \
    ENTRY(F7, 46)               \
    ENTRY(F8, 47)               \
    ENTRY(F9, 48)               \
    ENTRY(F10, 49)              \
    ENTRY(F11, 50)              \
    ENTRY(F12, 51)              \
    ENTRY(ArrowUp, 60)          \
    ENTRY(ArrowDown, 61)        \
    ENTRY(ArrowLeft, 62)        \
    ENTRY(ArrowRight, 63)       \
    ENTRY(Space, 70)            \
    ENTRY(Return, 71)           \
    ENTRY(Escape, 72)           \
    ENTRY(Tab, 73)              \
    ENTRY(Backspace, 74)        \
    ENTRY(Delete, 75)           \
    ENTRY(Insert, 76)           \
    ENTRY(Home, 77)             \
    ENTRY(End, 78)              \
    ENTRY(PageUp, 79)           \
    ENTRY(PageDown, 80)         \
    ENTRY(LeftShift, 90)        \
    ENTRY(RightShift, 91)       \
    ENTRY(LeftControl, 92)      \
    ENTRY(RightControl, 93)     \
    ENTRY(LeftAlt, 94)          \
    ENTRY(RightAlt, 95)         \
    ENTRY(Keypad0, 100)         \
    ENTRY(Keypad1, 101)         \
    ENTRY(Keypad2, 102)         \
    ENTRY(Keypad3, 103)         \
    ENTRY(Keypad4, 104)         \
    ENTRY(Keypad5, 105)         \
    ENTRY(Keypad6, 106)         \
    ENTRY(Keypad7, 107)         \
    ENTRY(Keypad8, 108)         \
    ENTRY(Keypad9, 109)         \
    ENTRY(KeypadPeriod, 110)    \
    ENTRY(KeypadDivide, 111)    \
    ENTRY(KeypadMultiply, 112)  \
    ENTRY(KeypadMinus, 113)     \
    ENTRY(KeypadPlus, 114)      \
    ENTRY(KeypadEnter, 115)     \
    ENTRY(KeypadEquals, 116)    \
    ENTRY(Minus, 120)           \
    ENTRY(Equals, 121)          \
    ENTRY(LeftBracket, 122)     \
    ENTRY(RightBracket, 123)    \
    ENTRY(Backslash, 124)       \
    ENTRY(Semicolon, 125)       \
    ENTRY(Quote, 126)           \
    ENTRY(Comma, 127)           \
    ENTRY(Period, 128)          \
    ENTRY(Slash, 129)           \
    ENTRY(BackQuote, 130)       \
    ENTRY(Mouse0, 140)          \
    ENTRY(Mouse1, 141)          \
    ENTRY(Mouse2, 142)          \
    ENTRY(Mouse3, 143)          \
    ENTRY(Mouse4, 144)          \
    ENTRY(Mouse5, 145)          \
    ENTRY(Mouse6, 146)

// Mouse0 is the left button, Mouse1 the right, Mouse2 the middle one.
enum class KeyCode : unsigned short {
#define ENGINE_KEY_CODE_ENUMERATOR(name, number) name = number,
    ENGINE_KEY_CODES(ENGINE_KEY_CODE_ENUMERATOR)
#undef ENGINE_KEY_CODE_ENUMERATOR
};

// One past the highest number: the size of per-key tables.
inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Mouse6) + 1;
inline constexpr int kMouseButtonCount = 7;

// The enumerator's name ("RightShift"); empty for a number that names no key.
std::string_view KeyCodeName(KeyCode key);
// Exact, case-sensitive names only.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// The key of a stored number, if it names one.
std::optional<KeyCode> KeyCodeFromNumber(int number);
// Mouse0 + button for buttons 0 to 6.
std::optional<KeyCode> MouseButtonKey(int button);

}  // namespace Engine
