#pragma once
// The version of this build of the application, as the build states it.

#include <string>

namespace Engine {

std::string ApplicationVersion();

}  // namespace Engine
