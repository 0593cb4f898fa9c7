#pragma once
// The handlers widget events call by name: the one fixed table of names templates and code share.

#include <optional>
#include <string_view>

namespace Engine {

enum class UIHandler { UIClick, UIHoverOver, UIHoverOut, UIPress, UIReleaseAction, PickOn, EndPickOn, Trigger, Close };

// Null for a name outside the table.
std::optional<UIHandler> UIHandlerByName(std::string_view name);
std::string_view UIHandlerName(UIHandler handler);

}  // namespace Engine
