#pragma once
// The notebook's days: the name of each, which names its page ("content/" + name) and its first-time
// movie ("n-" + name), and the story day whose notebook it is.

#include <string>

#include "core/Enums.h"
#include "data/saves/SystemSaveEnums.h"

namespace Zeph {

std::string NameOf(ENoteBookDay day);
// The story day the page belongs to; None for a value without one.
EDay NoteBookStoryDay(ENoteBookDay day);

}  // namespace Zeph
