/*
 * Keeps the full typed text, unfinished character included, until the widget's text no longer
 * matches its showable part.
 */
#include "ui/text/screen/ScreenTyped.h"

#include "ui/text/TextUnits.h"

namespace Zeph {

std::string ScreenTyped::Append(const std::string& shownNow, std::string_view piece) {
    if (shownNow != TextUnits::Shown(typed_)) typed_ = shownNow;
    TextUnits::Join(typed_, piece);
    return std::string(TextUnits::Shown(typed_));
}

}  // namespace Zeph
