/*
 * Translates between key codes, their names and their stored numbers. Both tables are built at
 * compile time from the ENGINE_KEY_CODES list, so a new entry there reaches every lookup here.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace Engine {
namespace {

struct NamedKey {
    KeyCode key;
    std::string_view name;
};

constexpr std::array kNamedKeys = {
#define ENGINE_KEY_CODE_ENTRY(name, number) NamedKey{KeyCode::name, #name},
    ENGINE_KEY_CODES(ENGINE_KEY_CODE_ENTRY)
#undef ENGINE_KEY_CODE_ENTRY
};

// Indexed by number; empty where no key has that number.
constexpr std::array<std::string_view, kKeyCodeCount> kNamesByNumber = [] {
    // Numbers the list skips, such as 27 to 29, keep an empty name.
    std::array<std::string_view, kKeyCodeCount> names{};
    for (const NamedKey& k : kNamedKeys) names[static_cast<std::size_t>(k.key)] = k.name;
    return names;
}();

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    auto number = static_cast<std::size_t>(key);
    return number < kKeyCodeCount ? kNamesByNumber[number] : std::string_view{};
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const NamedKey& k : kNamedKeys) {
        if (k.name == name) return k.key;
    }
    return std::nullopt;
}

std::optional<KeyCode> KeyCodeFromNumber(int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= kKeyCodeCount) return std::nullopt;
    // 27 is below the count but names no key, so only the empty name rejects it. 0 passes, as
    // None.
    if (kNamesByNumber[static_cast<std::size_t>(number)].empty()) return std::nullopt;
    return static_cast<KeyCode>(number);
}

std::optional<KeyCode> MouseButtonKey(int button) {
    if (button < 0 || button >= kMouseButtonCount) return std::nullopt;
    // Relies on Mouse0 to Mouse6 being numbered without gaps: button 2 gives 142, which is Mouse2.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace Engine
