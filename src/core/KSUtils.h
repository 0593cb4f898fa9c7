#pragma once
// The framework's static helpers, starting with the folder convention: writable data lives under the
// persistent data path.

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace Kestrel {

class KSUtils {
public:
    // Persistent data path + "/" + suffix, a file-system path; the suffix is appended as it is.
    static std::string getPersistentPathWrite(std::string_view suffix);
    // Creates the folder, with missing parents, when it does not exist.
    static Engine::Status CreateDirectory(const std::string& path);
};

}  // namespace Kestrel
