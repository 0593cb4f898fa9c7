#pragma once
// Compiles a content folder into a packaged folder, kind by kind.

#include <filesystem>
#include <string>
#include <vector>

#include "SourceKind.h"

namespace ZephContent {

// Every problem met, each naming its file; the other files are still compiled.
std::vector<std::string> BuildPackage(const std::filesystem::path& content,
                                      const std::filesystem::path& package,
                                      const std::vector<SourceKind>& kinds);

}  // namespace ZephContent
