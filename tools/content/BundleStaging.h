#pragma once
// Bundle assets that other kinds compile (table files, fonts) wait in the package's staging folder,
// under the paths the game asks for, until the bundle kind packs them with the bundle sources and
// removes the folder. Kinds that stage come before the bundle kind.

#include <filesystem>

namespace ZephContent {

inline std::filesystem::path BundleStaging(const std::filesystem::path& package) {
    return package / "staging";
}

}  // namespace ZephContent
