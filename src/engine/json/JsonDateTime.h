#pragma once
// Date-times in JSON sources: "yyyy-MM-ddTHH:mm:ss.fffffff" (the fraction in ticks, optional when
// reading) followed by "Z" for UTC, "L" for local time, nothing when unspecified.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace Engine::Json {

std::string FormatDateTime(const DateTime& value);
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace Engine::Json
