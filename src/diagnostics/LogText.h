#pragma once
// What the logging calls take: a text, or nothing at all, which the console shows as "<null>".

#include <optional>
#include <string_view>

namespace Kestrel {

using LogText = std::optional<std::string_view>;

inline std::string_view TextOrNull(LogText text) {
    return text ? *text : std::string_view("<null>");
}

}  // namespace Kestrel
