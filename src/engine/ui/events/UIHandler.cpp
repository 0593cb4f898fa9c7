/*
 * Translates between handler enum values and their names by position in one constant array.
 */
#include "engine/ui/events/UIHandler.h"

#include <array>

namespace Engine {

namespace {
// Keep the order of the UIHandler enum: the index is the value, so "PickOn" at index 5 is
// UIHandler::PickOn.
constexpr std::array<std::string_view, 9> kNames = {"UIClick", "UIHoverOver", "UIHoverOut", "UIPress", "UIReleaseAction",
                                                     "PickOn",  "EndPickOn",   "Trigger",    "Close"};
}  // namespace

std::optional<UIHandler> UIHandlerByName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<UIHandler>(i);
    return std::nullopt;
}

std::string_view UIHandlerName(UIHandler handler) {
    const auto i = static_cast<size_t>(handler);
    // A value past the table gives an empty view.
    return i < kNames.size() ? kNames[i] : std::string_view();
}

}  // namespace Engine
