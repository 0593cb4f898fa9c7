#pragma once
// Where the game reads its packaged data and where it keeps what it writes.

#include <string>

#include "engine/core/Result.h"

namespace Engine {

struct Paths {
    // Read-only: the folder that holds assets/.
    std::string applicationData;
    // Writable: saves, logs, downloads, preferences.
    std::string persistentData;

    // $XDG_DATA_HOME/zeph, else $HOME/.local/share/zeph. A relative $XDG_DATA_HOME is ignored, as the
    // base-directory rules require, so the folder never depends on the working directory.
    static Result<std::string> DefaultPersistent();
};

}  // namespace Engine
