#pragma once
// The library every game class is stored under in data files, tables and saves.

#include <string_view>

namespace Zeph {

inline constexpr std::string_view kGameLibrary =
    "Zeph, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace Zeph
