#pragma once
// The member name of a story picture, which names its file.

#include <string>

#include "screens/ScreenEnums.h"

namespace Zeph {

// A value without a member reads as its number.
std::string NameOf(MotionPicture picture);

}  // namespace Zeph
