#pragma once
// Typewriter texts count UTF-16 units while the rest of the game keeps UTF-8: the conversions both ways.
// A character outside the basic plane is two units; typed one unit at a time, its first half waits at
// the end of the typed text until the second half completes it.

#include <string>
#include <string_view>

namespace Zeph::TextUnits {

// Malformed UTF-8 bytes read as U+FFFD each.
std::u16string FromUtf8(std::string_view text);
// One unit as text; a surrogate gives its half-character form, which only Join completes.
std::string UnitText(char16_t unit);
// Appends piece; a second half at its start completes a first half at the end of text.
void Join(std::string& text, std::string_view piece);
// The text without an uncompleted first half at its end, fit to show.
std::string_view Shown(std::string_view text);

}  // namespace Zeph::TextUnits
