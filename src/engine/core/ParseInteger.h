#pragma once
// A whole text read as a decimal integer, the way hosts and hand-written files give numbers: blanks
// around it and a sign in front are fine; anything else in the text, or a value outside the type, reads
// as nothing.

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>
#include <system_error>

namespace Engine {

template <std::integral T>
std::optional<T> ParseInteger(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // from_chars takes a minus but no plus; "+-1" must not slip through as -1.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Engine
