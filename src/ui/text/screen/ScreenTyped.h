#pragma once
// The text a single-text screen rendering has typed. Characters come one UTF-16 unit at a time, so the
// typed text may end in half a character, which its widget must not show.

#include <string>
#include <string_view>

namespace Zeph {

class ScreenTyped {
public:
    // What the widget shows after `piece`, appended to what it shows now (which someone else may have set).
    std::string Append(const std::string& shownNow, std::string_view piece);

private:
    std::string typed_;
};

}  // namespace Zeph
